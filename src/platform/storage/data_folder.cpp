#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/base/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t PrivateFolder = 0700;
constexpr mode_t PrivateFile = 0600;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code MakePrivateFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error) && chmod(folder.c_str(), PrivateFolder) != 0) return LastError();
  return error;
}

std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

std::error_code WriteFile(const fs::path& path, int flags, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | flags, PrivateFile);
  if (file < 0) return LastError();
  std::error_code error = WriteAll(file, bytes);
  if (!error && !(flags & O_APPEND) && fsync(file) != 0) error = LastError();
  close(file);
  return error;
}

// A rename is only safe from a power cut once its folder has reached the disk.
void SyncFolder(const fs::path& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

bool Succeeded(std::error_code error, std::string_view action, std::string_view name) {
  if (error) engine::LogError("Cannot {} {}: {}", action, name, error.message());
  return !error;
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
  std::error_code error = MakePrivateFolder(_path);
  if (!error && access(_path.c_str(), W_OK | X_OK) != 0) error = LastError();
  if (!error) _lock = open((_path / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, PrivateFile);
  if (!error && _lock < 0) error = LastError();
  if (error) {
    throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", _path.string(), error.message()));
  }
  if (flock(_lock, LOCK_EX | LOCK_NB) == 0) return;
  close(_lock);
  throw std::runtime_error(fmt::format("the data folder {} is in use by another copy of the game", _path.string()));
}

DataFolder::~DataFolder() { close(_lock); }

fs::path DataFolder::PathOf(std::string_view name) const {
  const fs::path relative(name);
  const auto isHidden = [](const fs::path& part) { return part.empty() || part.native().starts_with('.'); };
  if (name.empty() || name.find('\0') != name.npos || relative.is_absolute() ||
      std::ranges::any_of(relative, isHidden)) {
    engine::LogWarning("Not a name in the data folder: {}", name);
    return {};
  }
  return _path / relative;
}

bool DataFolder::Exists(std::string_view name) const {
  std::error_code ignored;
  return fs::exists(PathOf(name), ignored);
}

std::optional<std::uintmax_t> DataFolder::Size(std::string_view name) const {
  std::error_code error;
  const auto size = fs::file_size(PathOf(name), error);
  if (error) return std::nullopt;
  return size;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  const fs::path path = PathOf(name);
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error == std::errc::no_such_file_or_directory || !Succeeded(error, "read", name)) return std::nullopt;

  std::string bytes(size, '\0');
  if (std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
  Succeeded(LastError(), "read", name);
  return std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  const fs::path path = PathOf(name);
  if (path.empty()) return false;
  const fs::path folder = path.parent_path();
  const fs::path draft = folder / fmt::format(".{}.new", path.filename().string());

  std::error_code error = MakePrivateFolder(folder);
  if (!error) error = WriteFile(draft, O_TRUNC, bytes);
  if (!error) fs::rename(draft, path, error);
  if (error) {
    unlink(draft.c_str());
  } else {
    SyncFolder(folder);
  }
  return Succeeded(error, "write", name);
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) {
  return Succeeded(WriteFile(PathOf(name), O_APPEND, bytes), "write", name);
}

bool DataFolder::Rename(std::string_view name, std::string_view newName) {
  std::error_code error;
  fs::rename(PathOf(name), PathOf(newName), error);
  return Succeeded(error, "rename", name);
}

bool DataFolder::Remove(std::string_view name) {
  const fs::path path = PathOf(name);
  if (path.empty()) return false;
  std::error_code error;
  fs::remove(path, error);
  return Succeeded(error, "remove", name);
}

}  // namespace platform
