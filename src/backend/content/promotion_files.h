// The promotion module's configurations, pictures and videos: plain files below one folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "backend/protocol/message.h"

namespace backend {

struct PromotionFile {
  std::filesystem::path Path;  // canonical
  const char* ContentType;
};

// Nothing for a missing file, and for any path that leads out of the folder, also by way of a link.
std::optional<PromotionFile> FindPromotionFile(const std::filesystem::path& folder, std::string_view relativePath);
// The same, read whole.
std::optional<Response> ReadPromotionFile(const std::filesystem::path& folder, std::string_view relativePath);

}  // namespace backend
