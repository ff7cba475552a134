/*
 * Keeps named files in one locked folder. Write and WriteSoon replace a file whole: the bytes go
 * to a hidden draft beside the target, which is synced and then renamed over it. Write does all of
 * that before it returns, while WriteSoon queues a numbered draft that a background thread,
 * running PutDraftsInPlace, moves from _pending to _inHand and places. _mutex guards both queues
 * and _stopping; _changed wakes the thread as well as those who wait for it. Write, Rename and the
 * functions for leftovers first wait until the thread is done with their target.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

#include "engine/base/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t PrivateFolder = 0700;
constexpr mode_t PrivateFile = 0600;
constexpr std::string_view DraftEnding = ".draft";

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code MakePrivateFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error) && chmod(folder.c_str(), PrivateFolder) != 0) return LastError();
  return error;
}

std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    // write() may take only part, say 4 of 10 bytes, and the loop goes on with the other 6; an
    // interrupted call is simply repeated.
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

enum class Sync { ToDisk, Later };

std::error_code WriteFile(const fs::path& path, int flags, std::string_view bytes, Sync sync) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | flags, PrivateFile);
  if (file < 0) return LastError();
  std::error_code error = WriteAll(file, bytes);
  // The error is taken from errno before close(), which could overwrite it.
  if (!error && sync == Sync::ToDisk && fsync(file) != 0) error = LastError();
  close(file);
  return error;
}

// fsync covers the file's data whichever descriptor wrote it, so WriteSoon can close a draft and
// the thread can sync it later.
std::error_code SyncFile(const fs::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (file < 0) return LastError();
  const std::error_code error = fsync(file) == 0 ? std::error_code() : LastError();
  close(file);
  return error;
}

std::optional<std::string> ReadWhole(const fs::path& path, std::error_code& error) {
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
  error = LastError();
  return std::nullopt;
}

// ".saveGame.gd.12.draft" beside "saveGame.gd".
fs::path DraftOf(const fs::path& target, std::uint64_t number) {
  return target.parent_path() / fmt::format(".{}.{}{}", target.filename().string(), number, DraftEnding);
}

// 0 for a file that is no draft of the target.
std::uint64_t DraftNumber(const fs::path& target, const fs::path& file) {
  const std::string prefix = "." + target.filename().string() + ".";
  const std::string filename = file.filename().string();
  std::string_view name = filename;
  if (!name.starts_with(prefix) || !name.ends_with(DraftEnding)) return 0;
  // For "saveGame.gd", ".saveGame.gd.12.draft" leaves "12" between the 13 characters of the prefix
  // and the 6 of the ending. In ".saveGame.gd.draft" the two overlap, the length wraps to npos,
  // and substr gives "draft", which is no number.
  name = name.substr(prefix.size(), name.size() - prefix.size() - DraftEnding.size());
  std::uint64_t number = 0;
  const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole middle must be a number that fits: "12a" and an overflow both give 0.
  return fault == std::errc() && end == name.data() + name.size() ? number : 0;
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
  // flock holds for as long as the descriptor is open, and the kernel drops it when the process
  // dies, so a .lock file left behind blocks nobody. The destructor does not run after a throw,
  // hence the close by hand.
  if (flock(_lock, LOCK_EX | LOCK_NB) == 0) return;
  close(_lock);
  throw std::runtime_error(fmt::format("the data folder {} is in use by another copy of the game", _path.string()));
}

DataFolder::~DataFolder() {
  {
    const std::lock_guard lock(_mutex);
    // Set under the mutex; otherwise the thread could test it just before and then sleep through
    // the notification.
    _stopping = true;
  }
  _changed.notify_all();
  // The thread ends only once _pending is empty, so queued drafts are dealt with before the lock
  // on the folder is given up.
  if (_placing.joinable()) _placing.join();
  close(_lock);
}

fs::path DataFolder::PathOf(std::string_view name) const {
  const fs::path relative(name);
  // Refuses "..", ".lock" and the drafts, and also a trailing slash, which yields an empty part.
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
  std::error_code error;
  auto bytes = ReadWhole(PathOf(name), error);
  if (error == std::errc::no_such_file_or_directory || !Succeeded(error, "read", name)) return std::nullopt;
  return bytes;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  const fs::path path = PathOf(name);
  if (path.empty()) return false;
  // An older draft from WriteSoon, placed after this, would undo the newer content.
  WaitFor(path);
  const fs::path folder = path.parent_path();
  const fs::path draft = folder / fmt::format(".{}.new", path.filename().string());

  std::error_code error = MakePrivateFolder(folder);
  if (!error) error = WriteFile(draft, O_TRUNC, bytes, Sync::ToDisk);
  // The rename swaps the content in one step, and only after the draft is on the disk; up to then
  // the old file is untouched.
  if (!error) fs::rename(draft, path, error);
  if (error) {
    unlink(draft.c_str());
  } else {
    SyncFolder(folder);
  }
  return Succeeded(error, "write", name);
}

// True means that the draft is written and queued, not that it is in place; a failure after that
// is only logged.
bool DataFolder::WriteSoon(std::string_view name, std::string_view bytes) {
  const fs::path path = PathOf(name);
  if (path.empty()) return false;
  if (_lastDraft == 0) {
    for (const fs::path& left : DraftsOf(path)) _lastDraft = std::max(_lastDraft, DraftNumber(path, left));
  }
  const fs::path draft = DraftOf(path, ++_lastDraft);
  std::error_code error = MakePrivateFolder(path.parent_path());
  if (!error) error = WriteFile(draft, O_TRUNC, bytes, Sync::Later);
  if (error) {
    unlink(draft.c_str());
    return Succeeded(error, "write", name);
  }
  {
    const std::lock_guard lock(_mutex);
    _pending.push_back({draft, path});
    if (!_placing.joinable()) _placing = std::thread([this] { PutDraftsInPlace(); });
  }
  _changed.notify_all();
  return true;
}

void DataFolder::PutDraftsInPlace() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _stopping || !_pending.empty(); });
    if (_pending.empty()) return;
    // Moved to _inHand rather than to a local, so that WaitFor and Flush still see the batch while
    // the mutex is free for new drafts.
    _inHand = std::exchange(_pending, {});
    const std::vector<Draft>& drafts = _inHand;  // only this thread changes it
    lock.unlock();
    for (auto draft = drafts.begin(); draft != drafts.end(); ++draft) {
      // Only the newest draft of a file is worth the disk's time.
      const auto later = std::find_if(std::next(draft), drafts.end(),
                                      [&](const Draft& other) { return other.Target == draft->Target; });
      if (later != drafts.end()) {
        unlink(draft->Path.c_str());
        continue;
      }
      std::error_code error = SyncFile(draft->Path);
      if (!error) fs::rename(draft->Path, draft->Target, error);
      if (!Succeeded(error, "write", draft->Target.filename().native())) continue;  // the draft stays for the next run
      SyncFolder(draft->Target.parent_path());
      // Drafts left by an earlier failure are older than the file now; a later one may be on its way.
      const std::uint64_t placed = DraftNumber(draft->Target, draft->Path);
      for (const fs::path& left : DraftsOf(draft->Target)) {
        // With 14 placed, 11 goes, while 15, which WriteSoon may have just written, stays.
        if (DraftNumber(draft->Target, left) < placed) unlink(left.c_str());
      }
    }
    lock.lock();
    // The batch is released as a whole, so WaitFor may also sit through other files in it.
    _inHand.clear();
    _changed.notify_all();
  }
}

// Returns when both queues are empty, even if a draft could not be placed.
void DataFolder::Flush() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _pending.empty() && _inHand.empty(); });
}

// Takes _mutex itself, so the caller must not hold it. Both queues are searched, since a draft
// leaves _pending before it is placed.
void DataFolder::WaitFor(const fs::path& target) {
  const auto onItsWay = [&](const std::vector<Draft>& drafts) {
    return std::ranges::any_of(drafts, [&](const Draft& draft) { return draft.Target == target; });
  };
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return !onItsWay(_pending) && !onItsWay(_inHand); });
}

std::vector<fs::path> DataFolder::DraftsOf(const fs::path& target) const {
  std::vector<std::pair<std::uint64_t, fs::path>> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
    if (const std::uint64_t number = DraftNumber(target, entry.path())) found.emplace_back(number, entry.path());
  }
  // Newest first, by number; compared as text, 9 would come before 12.
  std::ranges::sort(found, std::greater());
  std::vector<fs::path> drafts;
  for (auto& [number, path] : found) drafts.push_back(std::move(path));
  return drafts;
}

std::vector<std::string> DataFolder::Unfinished(std::string_view name, std::uintmax_t maxBytes) {
  std::vector<std::string> contents;
  const fs::path path = PathOf(name);
  if (path.empty()) return contents;
  // What is queued gets its chance first; a draft that remains has failed or stems from an earlier
  // run.
  WaitFor(path);
  for (const fs::path& draft : DraftsOf(path)) {
    std::error_code error;
    if (fs::file_size(draft, error) > maxBytes || error) continue;
    if (auto bytes = ReadWhole(draft, error)) contents.push_back(std::move(*bytes));
  }
  return contents;
}

void DataFolder::RemoveUnfinished(std::string_view name) {
  const fs::path path = PathOf(name);
  if (path.empty()) return;
  WaitFor(path);
  for (const fs::path& draft : DraftsOf(path)) unlink(draft.c_str());
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) {
  // Goes straight to the file, without a draft. A refused name gives an empty path, which open()
  // turns down.
  return Succeeded(WriteFile(PathOf(name), O_APPEND, bytes, Sync::Later), "write", name);
}

bool DataFolder::Rename(std::string_view name, std::string_view newName) {
  // A late draft would bring the old name back or overwrite the new one.
  WaitFor(PathOf(name));
  WaitFor(PathOf(newName));
  std::error_code error;
  fs::rename(PathOf(name), PathOf(newName), error);
  return Succeeded(error, "rename", name);
}

bool DataFolder::Remove(std::string_view name) {
  const fs::path path = PathOf(name);
  if (path.empty()) return false;
  // Drafts go too, or Unfinished could bring back content that was removed.
  RemoveUnfinished(name);
  std::error_code error;
  fs::remove(path, error);
  // Removing a file that is not there sets no error and counts as success.
  return Succeeded(error, "remove", name);
}

}  // namespace platform
