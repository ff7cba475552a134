// Makes the backend's folder, private to the user, and keeps a second backend out of it: each holds
// the boards in memory and would miss the other's scores. Throws std::runtime_error when it cannot.
#pragma once

#include <filesystem>

namespace backend {

class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int _descriptor = -1;
};

}  // namespace backend
