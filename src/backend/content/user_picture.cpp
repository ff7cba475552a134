/*
 * Draws a picture from a user id alone: a digest of the id becomes a 64-bit number, PixelAt
 * derives every pixel from it, and libpng encodes the result in memory. The same id gives the same
 * picture, so none has to be stored.
 */
#include "backend/content/user_picture.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "backend/accounts/secrets.h"

namespace backend {
namespace {

constexpr int Cells = 5;
constexpr int CellSize = 12;
constexpr int Margin = 18;
// 2 * 18 + 5 * 12 = 96 pixels a side.
constexpr int Size = 2 * Margin + Cells * CellSize;
constexpr int EyeRow = 1;
constexpr int EyeColumn = 1;

using Rgb = std::array<png_byte, 3>;
constexpr std::array<Rgb, 5> Backgrounds = {
    {{0xEF, 0x3E, 0x36}, {0xFF, 0x8A, 0x3D}, {0x22, 0xC3, 0xB5}, {0x9B, 0x82, 0xF5}, {0x3D, 0x8B, 0xFF}}};
constexpr Rgb BodyColor = {0x14, 0x13, 0x2B};
constexpr Rgb EyeColor = {0xFB, 0xF3, 0xE4};

// The creature is symmetric and always has a face; `genes` decides the rest.
Rgb PixelAt(int x, int y, std::uint64_t genes) {
  const Rgb& background = Backgrounds[genes % Backgrounds.size()];
  // The distance to the nearer side mirrors the drawing: x = 20 and x = 75 both give 20. Columns
  // therefore run only from 0 to 2, and the one eye cell appears twice.
  const int fromSide = std::min(x, Size - 1 - x);
  if (fromSide < Margin || y < Margin || y >= Size - Margin) return background;

  const int column = (fromSide - Margin) / CellSize;
  const int row = (y - Margin) / CellSize;
  if (row == EyeRow && column == EyeColumn) return EyeColor;
  // The eye row and the inner columns of the top three rows are always filled. Each other cell has
  // its own bit, the highest being 4 * 5 + 2 = 22.
  const bool isFace = row == EyeRow || (column >= EyeColumn && row <= EyeRow + 1);
  return isFace || (genes >> (row * Cells + column) & 1) != 0 ? BodyColor : background;
}

}  // namespace

Response DrawUserPicture(std::string_view userId) {
  // 16 hexadecimal digits are exactly 64 bits; more would make stoull throw.
  const std::uint64_t genes = std::stoull(Digest(userId).substr(0, 16), nullptr, 16);
  std::array<Rgb, Size * Size> pixels;
  for (int i = 0; i < Size * Size; ++i) pixels[i] = PixelAt(i % Size, i / Size, genes);

  png_image image{.version = PNG_IMAGE_VERSION, .width = Size, .height = Size, .format = PNG_FORMAT_RGB};
  // An upper bound, so one write is enough; `length` then holds the true size, to which the text
  // is cut.
  std::string file(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t length = file.size();
  if (!png_image_write_to_memory(&image, file.data(), &length, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  file.resize(length);
  return {.Body = std::move(file), .ContentType = "image/png"};
}

}  // namespace backend
