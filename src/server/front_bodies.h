// Where the server's front keeps a request's body while it arrives: in memory while it is small, and beyond that
// in an unnamed temporary file, so that the bodies under way hold little memory however many there are and
// however slowly they come. A SpilledBody owns its file, and may move from the thread that reads the body to
// the one that answers it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace backend::front {

class SpilledBody {
 public:
  // The most of one body that is kept in memory.
  static constexpr std::size_t MemoryBytes = 16 * 1024;

  SpilledBody() = default;
  SpilledBody(SpilledBody&& other) noexcept;
  SpilledBody& operator=(SpilledBody&& other) noexcept;
  ~SpilledBody();

  // Takes what has arrived of the body to the file, and empties it, once it outgrows MemoryBytes or some is
  // on the file already. The file is made in `folder`. False when it cannot be made or written.
  bool Keep(std::string& arrived, const std::filesystem::path& folder);
  // Puts what is on the file before `rest`, which makes the body whole, and closes the file. False when it
  // cannot be read.
  bool Restore(std::string& rest);

 private:
  void Close();

  int _file = -1;
  std::size_t _bytes = 0;
};

// Empties `bytes`, and gives their memory back when it is more than a small buffer's.
void GiveBack(std::string& bytes);

}  // namespace backend::front
