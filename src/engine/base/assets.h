// The files that ship with the game, named by their path below `assets/`.
//
// An asset is part of the program, as its code is: when a clip, picture, model, video or text that the game's own code
// names is missing, that is a bug, never a fault outside the program. A lookup that can go on without it logs it with
// `LogBug` (so every driven test fails on it); one that cannot throws a `FatalError`. tests/app/asset_names_test.cpp
// finds every such name in src/. Files that come from outside, such as the promotion server's, are no assets: a
// missing or faulty one is a `LogError` or a `LogWarning` where it is fetched.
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
