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

// An SVG picture at the width that a screen asked for it.
struct SvgRequest {
  std::string Name;
  int Width = 0;
  friend bool operator==(const SvgRequest&, const SvgRequest&) = default;
};

class Picture {
 public:
  struct Data {
    std::string Name;  // of an SVG asset
    std::string Svg;   // empty for pixels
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

  // Starts rasterising these on threads of their own, so that `RasteriseSvg` finds them done: a launch prepares what
  // the last one drew first while the window opens. Names that are not pictures are left out.
  static void Prepare(std::span<const SvgRequest> requests);
  // Waits for what `Prepare` started and frees what nobody has asked for.
  static void DropPrepared();
  // While on, `RasteriseSvg` notes what it is asked for, in order.
  static void Record(bool on);
  static std::vector<SvgRequest> Recorded();

 private:
  std::shared_ptr<Data> _data;
};

}  // namespace engine
