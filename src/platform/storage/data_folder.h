// The folder that outlives a run: private to the user, and locked against a second copy of the game.
//
// A `name` is a path below the folder, such as "saveGame.gd" or "xpromo/banner.png". One that could lead out of it is
// refused like any other failure: logged, and reported by the result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DataFolder {
 public:
  // Makes the folder if need be. Throws std::runtime_error with one line for the user when it is unwritable or in use.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // Empty for a refused name.
  std::filesystem::path PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  // In bytes, without reading it. Nothing when the file is absent or unreadable.
  std::optional<std::uintmax_t> Size(std::string_view name) const;
  // Nothing when the file is absent or unreadable; Exists tells which.
  std::optional<std::string> Read(std::string_view name) const;
  // Replaces the file as a whole: after a crash or a power cut it holds the old bytes or the new ones.
  bool Write(std::string_view name, std::string_view bytes);
  // For logs: quick, because it does not wait for the disk.
  bool Append(std::string_view name, std::string_view bytes);
  bool Rename(std::string_view name, std::string_view newName);
  // True when the file is gone, also when it never was there.
  bool Remove(std::string_view name);

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

// The data folder of the running game.
DataFolder& Data();

}  // namespace platform
