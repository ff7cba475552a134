/*
 * Moves a growing request body from memory to a temporary file and back. Keep is called as pieces
 * arrive and appends them; Restore puts the file's bytes ahead of the last piece. A _file of -1
 * means that nothing has spilled, and a move leaves its source that way.
 */
#include "server/front_bodies.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <utility>

namespace backend::front {
namespace {

// Unnamed, so that it is gone with its descriptor even when the server is killed; where the file system has
// no such files, named for a moment.
int UnnamedFile(const std::filesystem::path& folder) {
  const int file = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // Only errors that can mean O_TMPFILE is unsupported lead to the named file; others, such as a
  // missing folder, are returned.
  if (file >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return file;
  std::string path = folder / ".body-XXXXXX";
  const int named = mkostemp(path.data(), O_CLOEXEC);
  if (named >= 0) unlink(path.c_str());
  return named;
}

}  // namespace

SpilledBody::SpilledBody(SpilledBody&& other) noexcept
    : _file(std::exchange(other._file, -1)), _bytes(std::exchange(other._bytes, 0)) {}

SpilledBody& SpilledBody::operator=(SpilledBody&& other) noexcept {
  if (this == &other) return *this;
  Close();
  _file = std::exchange(other._file, -1);
  _bytes = std::exchange(other._bytes, 0);
  return *this;
}

SpilledBody::~SpilledBody() { Close(); }

bool SpilledBody::Keep(std::string& arrived, const std::filesystem::path& folder) {
  // The caller's string keeps growing until it spills: 10,000 bytes stay, 20,000 go to the file.
  // After that even one byte follows, to keep the order.
  if (_file < 0 && arrived.size() <= MemoryBytes) return true;
  if (_file < 0) _file = UnnamedFile(folder);
  if (_file < 0) return false;
  for (std::size_t at = 0; at < arrived.size();) {
    const ssize_t written = write(_file, arrived.data() + at, arrived.size() - at);
    if (written < 0 && errno == EINTR) continue;
    // The file may now hold bytes that _bytes does not count, so the body cannot be continued.
    if (written <= 0) return false;
    at += written;
  }
  _bytes += arrived.size();
  GiveBack(arrived);
  return true;
}

bool SpilledBody::Restore(std::string& rest) {
  if (_file < 0) return true;
  std::string whole(_bytes, '\0');
  for (std::size_t at = 0; at < whole.size();) {
    const ssize_t read = pread(_file, whole.data() + at, whole.size() - at, static_cast<off_t>(at));
    if (read < 0 && errno == EINTR) continue;
    // Zero means that the file is shorter than _bytes; `rest` is still untouched.
    if (read <= 0) return false;
    at += read;
  }
  Close();
  whole += rest;
  rest = std::move(whole);
  return true;
}

void SpilledBody::Close() {
  if (_file >= 0) close(_file);
  _file = -1;
  _bytes = 0;
}

void GiveBack(std::string& bytes) {
  if (bytes.capacity() > SpilledBody::MemoryBytes) {
    // clear() would normally keep the capacity; the swap lets it go.
    std::string().swap(bytes);
    return;
  }
  bytes.clear();
}

}  // namespace backend::front
