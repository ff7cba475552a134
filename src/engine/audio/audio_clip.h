// A sound or a song among the assets. A clip holds no samples, so it is cheap to load and to keep.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
  // "sounds/FX/Gold" is assets/sounds/FX/Gold.ogg. Null when there is no such sound.
  static std::shared_ptr<const AudioClip> Load(std::string_view path);

  std::string Path;  // As given to Load.
  std::filesystem::path File;
  float Length = 0;  // Seconds.
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
