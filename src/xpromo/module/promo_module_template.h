// The promotion module's object: its canvas, its settings for this game and its four views.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.h"

namespace xpromo {

class VelnoCrossPromo;

// The host's text for a key, in the language of the moment.
using Translate = std::function<std::string(std::string_view key)>;

// Fills an empty root object, inside a template or a scene builder.
VelnoCrossPromo& BuildPromoModule(engine::GameObject& root, const Translate& translate);

}  // namespace xpromo
