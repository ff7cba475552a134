// The colours and the font that the host may give each of the module's views.
#pragma once

#include "engine/base/color.h"

namespace engine {
class Font;
}

namespace xpromo {

enum class ViewType { drawer = 0, single = 1, moreGames = 2, fullPromo = 3 };
enum class ColorType { primary = 0, secondary = 1, logo = 2, text = 3, action = 4 };

// The defaults are neutral, for a host that sets nothing.
struct ViewTheme {
  engine::Color primary{0.125f, 0.125f, 0.125f};
  engine::Color secondary = engine::Black;
  engine::Color logo = engine::White;
  engine::Color text = engine::White;
  engine::Color action{0, 0.5f, 1};
  const engine::Font* customFont = nullptr;
};

inline constexpr ViewTheme DefaultDrawerTheme{.primary = engine::Black,
                                              .secondary = {0.125f, 0.125f, 0.125f},
                                              .text = {0.25f, 0.75f, 1},
                                              .action = engine::White};

}  // namespace xpromo
