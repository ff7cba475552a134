/*
 * Resolves asset names against one folder near the running program, then checks, reads or lists
 * the files there. Names pass through `AssetPath`, so the first lookup also searches for the
 * folder and throws a `FatalError` when there is none.
 */
#include "engine/base/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/errors.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FindAssetFolder() {
  // The folder right beside the program wins over the one in `../share`.
  for (const char* place : {"assets", "../share/starhand/assets"}) {
    if (fs::is_directory(ProgramFolder() / place)) return fs::canonical(ProgramFolder() / place);
  }
  throw FatalError("the assets folder is missing beside " + ProgramFolder().string());
}

const fs::path& AssetFolder() {
  // Found once and kept. When the search throws, the static stays unset and the next call searches
  // again.
  static const fs::path folder = FindAssetFolder();
  return folder;
}

}  // namespace

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path AssetPath(std::string_view name) { return AssetFolder() / name; }

bool AssetExists(std::string_view name) {
  std::error_code ignored;
  return fs::is_regular_file(AssetPath(name), ignored);
}

std::string ReadAsset(std::string_view name) {
  std::ifstream file(AssetPath(name), std::ios::binary);
  if (!file) throw FatalError(fmt::format("missing asset: {}", name));
  std::ostringstream content;
  // An empty file sets only the stream's fail bit; the result is an empty string.
  content << file.rdbuf();
  return std::move(content).str();
}

std::vector<std::string> ListAssets(std::string_view folder) {
  if (!fs::is_directory(AssetPath(folder))) throw FatalError(fmt::format("missing asset folder: {}", folder));
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(AssetPath(folder))) {
    // Names are relative to the asset root, not to `folder`: listing `clips` yields `clips/a.ogg`,
    // which `ReadAsset` accepts.
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(AssetFolder()).string());
  }
  // Directory iteration has no defined order.
  std::ranges::sort(names);
  return names;
}

}  // namespace engine
