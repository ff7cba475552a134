// The files that ship with the game, named by their path below `assets/`.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

std::filesystem::path AssetPath(std::string_view name);
bool AssetExists(std::string_view name);

// The whole file. A missing one is a `FatalError`.
std::string ReadAsset(std::string_view name);

// The names of the files in an asset folder and below it, sorted, each as `ReadAsset` takes it.
std::vector<std::string> ListAssets(std::string_view folder);

}  // namespace engine
