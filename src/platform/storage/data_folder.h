// The folder that outlives a run: private to the user, and locked against a second copy of the game.
//
// A `name` is a path below the folder, such as "saveGame.gd" or "xpromo/banner.png". One that could lead out of it is
// refused like any other failure: logged, and reported by the result. Call it from one thread; WriteSoon's own thread
// is the folder's business.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

class DataFolder {
 public:
  // Makes the folder if need be. Throws std::runtime_error with one line for the user when it is unwritable or in use.
  explicit DataFolder(const std::filesystem::path& path);
  // Waits for Flush.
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
  // The same without waiting for the disk: the bytes are in a draft beside the file when it returns, and a thread of
  // the folder's own puts the newest draft in the file's place once it is on the disk. A program stopped in between
  // leaves drafts, which Unfinished finds; a power cut may lose a draft, never the file.
  bool WriteSoon(std::string_view name, std::string_view bytes);
  // Waits until every WriteSoon so far has reached its file, or failed and left its draft. Write, Rename and Remove
  // wait for those of their files too, and Remove takes the file's drafts with it.
  void Flush();
  // The drafts of that file that a stopped program left, the newest first, skipping those larger than `maxBytes`.
  std::vector<std::string> Unfinished(std::string_view name, std::uintmax_t maxBytes);
  void RemoveUnfinished(std::string_view name);
  // For logs: quick, because it does not wait for the disk.
  bool Append(std::string_view name, std::string_view bytes);
  bool Rename(std::string_view name, std::string_view newName);
  // True when the file is gone, also when it never was there.
  bool Remove(std::string_view name);

 private:
  struct Draft {
    std::filesystem::path Path;
    std::filesystem::path Target;
  };

  std::vector<std::filesystem::path> DraftsOf(const std::filesystem::path& target) const;
  void PutDraftsInPlace();
  // Until no draft of that file is on its way.
  void WaitFor(const std::filesystem::path& target);

  std::filesystem::path _path;
  int _lock = -1;

  std::uint64_t _lastDraft = 0;  // numbers the drafts, later ones higher, also across runs
  std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<Draft> _pending;  // oldest first
  std::vector<Draft> _inHand;   // those that the thread is putting in place
  bool _stopping = false;
  std::thread _placing;  // started by the first WriteSoon
};

// The data folder of the running game.
DataFolder& Data();

}  // namespace platform
