/*
 * Holds an exclusive flock on a file in the folder from construction to destruction; the system
 * also drops it when the process ends.
 */
#include "backend/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

namespace backend {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  // An existing folder keeps its permissions.
  if (std::filesystem::create_directories(folder)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  _descriptor = open((folder / "backend.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_descriptor < 0) throw std::runtime_error("cannot write to " + folder.string());
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
  // A throwing constructor runs no destructor, so the descriptor is closed here.
  close(_descriptor);
  throw std::runtime_error("another backend is using " + folder.string());
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace backend
