/*
 * Resolves a requested path to a regular file below the promotion folder and reads it into a
 * response. Both calls go through FindPromotionFile, so they accept the same paths.
 */
#include "backend/content/promotion_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace backend {
namespace {

namespace fs = std::filesystem;

const char* ContentTypeOf(const fs::path& file) {
  constexpr std::pair<const char*, const char*> Types[] = {
      {".json", JsonContentType}, {".png", "image/png"}, {".jpg", "image/jpeg"},
      {".svg", "image/svg+xml"},  {".mp4", "video/mp4"}, {".webm", "video/webm"},
  };
  for (const auto& [extension, type] : Types) {
    // Compared with case, so ".PNG" falls through to the general type.
    if (file.extension() == extension) return type;
  }
  return "application/octet-stream";
}

// Compares whole path components, so /data/promo2 does not lie below /data/promo as it would by
// text.
bool LiesBelow(const fs::path& file, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first == folder.end();
}

}  // namespace

std::optional<PromotionFile> FindPromotionFile(const fs::path& folder, std::string_view relativePath) {
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error) return std::nullopt;
  // Resolves links and ".." before the check below, and fails for a missing file. An absolute path
  // would replace root here, and then has to pass that same check.
  fs::path file = fs::canonical(root / relativePath, error);
  if (error || !LiesBelow(file, root) || !fs::is_regular_file(file, error)) return std::nullopt;
  const char* type = ContentTypeOf(file);
  return PromotionFile{std::move(file), type};
}

std::optional<Response> ReadPromotionFile(const fs::path& folder, std::string_view relativePath) {
  const auto file = FindPromotionFile(folder, relativePath);
  if (!file) return std::nullopt;
  const std::ifstream stream(file->Path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return Response{.Body = std::move(bytes).str(), .ContentType = file->ContentType};
}

}  // namespace backend
