// A picture to draw: an SVG asset, sharp at any size, or pixels. Copies are cheap and share the picture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Rows from the top, four bytes a pixel: red, green, blue, alpha.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  void Premultiply();
  // False when the file cannot be written.
  bool SavePng(const std::string& path) const;
};

class Picture {
 public:
  struct Data {
    std::string Svg;  // empty for pixels
    Vec2 Size;
    Bitmap Raster;  // premultiplied
    unsigned Version = 0;
  };

  // Empty: draws nothing.
  Picture() = default;
  // "icons/gold" is assets/pictures/icons/gold.svg. A missing one is a `FatalError`.
  Picture(std::string_view name);
  Picture(const char* name) : Picture(std::string_view(name)) {}
  Picture(const std::string& name) : Picture(std::string_view(name)) {}

  // A PNG or JPEG file from outside. Empty when it is anything else, corrupt, or larger than 4096 pixels a side.
  static Picture Decode(std::string_view bytes);
  static Picture FromPixels(Bitmap pixels);
  // Changes what a picture made from pixels, and every copy of it, shows. The pixels must be opaque.
  void SetPixels(Bitmap pixels);

  explicit operator bool() const { return _data != nullptr; }
  Vec2 Size() const { return _data ? _data->Size : Vec2(0); }
  friend bool operator==(const Picture&, const Picture&) = default;

  // For the renderer.
  const std::shared_ptr<Data>& Shared() const { return _data; }
  Bitmap RasteriseSvg(int width) const;

 private:
  std::shared_ptr<Data> _data;
};

}  // namespace engine
