/*
 * Loads SVG assets by name, decodes PNG and JPEG bytes, and turns both into premultiplied pixels.
 * An SVG keeps its source text and is rasterised for each width asked, while decoded pixels are
 * held in the shared data. `Prepare` starts that rasterising on worker threads, and `RasteriseSvg`
 * collects the result or does the work itself. The two meet in one map, keyed by shared data and
 * width, which works because a name leads to the same data each time.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <cstdlib>
#include <future>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/base/shutdown.h"

namespace engine {
namespace {

constexpr int LargestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the bytes in place, so they must outlive it. As a temporary it closes at the
// end of the caller's full expression, after the loader has finished.
Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Owns and frees `loaded`; null, from a failed load, gives an empty bitmap.
Bitmap Take(SDL_Surface* loaded) {
  const Surface surface(loaded, SDL_FreeSurface);
  if (!surface) return {};
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return {};
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  return {rgba->w, rgba->h, {pixels, pixels + rgba->pitch * rgba->h}};
}

// The leading space keeps `stroke-width` from matching `width`. The 3 skips the space, the equals
// sign and the quote, and a missing attribute gives 0.
float SvgAttribute(const std::string& svg, const std::string& name) {
  const std::size_t at = svg.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::strtof(svg.c_str() + at + name.size() + 3, nullptr);
}

// Bytes past the end are left out, so a read wholly outside gives 0. The bytes 01 2C give 300.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::int64_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length))
    value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

// The longer side as the header gives it, read before any pixel memory is spent. 0 when it gives none.
std::int64_t DeclaredSide(std::string_view bytes, bool png) {
  if (png) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  // Starts after the two-byte signature and hops from segment to segment: two bytes of marker,
  // then a length that counts itself. A frame header holds height at 5 and width at 7. Past the
  // end the read gives 0, not FF, which stops the loop.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::int64_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
  }
  return 0;
}

Bitmap Rasterise(const std::string& svg, int width) {
  Bitmap pixels = Take(IMG_LoadSizedSVG_RW(Open(svg).get(), width, 0));
  pixels.Premultiply();
  return pixels;
}

// What `Prepare` started, by picture and width. Only the main thread reaches these; each worker fulfils its future.
std::map<std::pair<std::shared_ptr<Picture::Data>, int>, std::future<Bitmap>> prepared;
bool recording = false;
std::vector<SvgRequest> recorded;

const OnShutdown forgetPrepared([] {
  Picture::DropPrepared();
  recording = false;
  recorded.clear();
});

}  // namespace

void Bitmap::Premultiply() {
  for (std::size_t at = 0; at < Pixels.size(); at += 4) {
    // The 127 rounds to nearest: 201 at alpha 128 becomes 101. A second call would darken
    // translucent pixels again.
    for (std::size_t channel = at; channel < at + 3; ++channel)
      Pixels[channel] = (Pixels[channel] * Pixels[at + 3] + 127) / 255;
  }
}

bool Bitmap::SavePng(const std::string& path) const {
  auto* pixels = const_cast<std::uint8_t*>(Pixels.data());
  // The surface only borrows the pixels, so freeing it leaves the bitmap intact.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, Width, Height, 32, Width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Picture::Picture(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Data>, std::less<>> loaded;
  if (name.empty()) return;
  auto entry = loaded.find(name);
  if (entry == loaded.end()) {
    const auto data = std::make_shared<Data>();
    data->Name = name;
    data->Svg = ReadAsset(fmt::format("pictures/{}.svg", name));
    data->Size = {SvgAttribute(data->Svg, "width"), SvgAttribute(data->Svg, "height")};
    // Throwing before the insertion keeps a bad picture out of the cache.
    if (data->Size.x <= 0 || data->Size.y <= 0) throw FatalError(fmt::format("picture {} has no size", name));
    entry = loaded.emplace(name, data).first;
  }
  _data = entry->second;
}

Picture Picture::Decode(std::string_view bytes) {
  const bool png = bytes.starts_with("\x89PNG");
  if (!png && !bytes.starts_with("\xFF\xD8")) return {};
  const std::int64_t side = DeclaredSide(bytes, png);
  if (side <= 0 || side > LargestSide) return {};
  Bitmap pixels = Take(png ? IMG_LoadPNG_RW(Open(bytes).get()) : IMG_LoadJPG_RW(Open(bytes).get()));
  return pixels.Pixels.empty() ? Picture() : FromPixels(std::move(pixels));
}

Picture Picture::FromPixels(Bitmap pixels) {
  pixels.Premultiply();
  Picture picture;
  picture.SetPixels(std::move(pixels));
  return picture;
}

void Picture::SetPixels(Bitmap pixels) {
  // An SVG's data is shared through the cache by all pictures of that name, so pixels get data of
  // their own. Data already made from pixels is changed in place, which is how copies follow.
  if (!_data || !_data->Svg.empty()) _data = std::make_shared<Data>();
  _data->Size = Vec2(pixels.Width, pixels.Height);
  _data->Raster = std::move(pixels);
  ++_data->Version;
}

Bitmap Picture::RasteriseSvg(int width) const {
  if (recording) recorded.push_back({_data->Name, width});
  const auto found = prepared.find({_data, width});
  if (found == prepared.end()) return Rasterise(_data->Svg, width);
  // A prepared result serves once: it leaves the map, and `get` waits if the worker is still busy.
  std::future<Bitmap> ready = std::move(found->second);
  prepared.erase(found);
  return ready.get();
}

void Picture::Prepare(std::span<const SvgRequest> requests) {
  for (const SvgRequest& request : requests) {
    Picture picture;
    try {
      picture = Picture(request.Name);
    } catch (const FatalError&) {
      continue;
    }
    auto& work = prepared[{picture._data, request.Width}];
    // A valid future means that this name and width is already under way, so duplicates start
    // nothing.
    if (work.valid()) continue;
    // The worker holds the source, never the picture, whose count of holders only this thread may change.
    work = std::async(std::launch::async, Rasterise, picture._data->Svg, request.Width);
  }
}

void Picture::DropPrepared() {
  for (auto& [key, work] : prepared) work.wait();
  prepared.clear();
}

void Picture::Record(bool on) { recording = on; }

std::vector<SvgRequest> Picture::Recorded() { return recorded; }

}  // namespace engine
