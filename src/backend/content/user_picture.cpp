#include "backend/content/user_picture.h"

#include <fmt/format.h>

#include <array>

#include "backend/accounts/secrets.h"

namespace backend {
namespace {

constexpr std::array Backgrounds = {"#EF3E36", "#FFC233", "#22C3B5", "#7B5CF0", "#3D8BFF", "#FF8A5B"};
constexpr int Cells = 5;
constexpr int CellSize = 12;
constexpr int Margin = 18;
constexpr int EyeRow = 1;
constexpr int EyeColumn = 1;

// The cell and its mirror image.
std::string CellPair(int row, int column, const char* colour) {
  std::string pair;
  for (const int x : {column, Cells - 1 - column}) {
    pair += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{2}" fill="{3}"/>)", Margin + x * CellSize,
                        Margin + row * CellSize, CellSize, colour);
  }
  return pair;
}

}  // namespace

Response DrawUserPicture(std::string_view userId) {
  auto bits = std::stoull(Digest(userId).substr(0, 16), nullptr, 16);
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="{1}"/>)",
      2 * Margin + Cells * CellSize, Backgrounds[bits % Backgrounds.size()]);
  bits /= Backgrounds.size();
  for (int row = 0; row < Cells; ++row) {
    for (int column = 0; column <= Cells / 2; ++column, bits >>= 1) {
      const bool isFace = row == EyeRow || (row == EyeRow + 1 && column >= EyeColumn);
      const bool isEye = row == EyeRow && column == EyeColumn;
      if (isFace || (bits & 1) != 0) svg += CellPair(row, column, isEye ? "#FBF3E4" : "#14132B");
    }
  }
  return {.Body = svg + "</svg>", .ContentType = "image/svg+xml"};
}

}  // namespace backend
