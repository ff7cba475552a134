// Reads the pictures of a video file, which may come from a stranger: it is taken as one plain MP4 or WebM file of
// bounded size, never as a playlist or a reference to something else. Use it from one thread at a time.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/picture.h"

namespace engine {

class VideoDecoder {
 public:
  // Throws std::runtime_error, saying why, unless the file has at least one good picture.
  explicit VideoDecoder(const std::filesystem::path& file);
  ~VideoDecoder();

  float Length() const;  // Seconds.

  // Moves to the picture that shows at that time; true when it is another than before. Past the end, or where the
  // file turns out to be damaged, the last good picture stays.
  bool MoveTo(float seconds);
  Bitmap Pixels();

 private:
  class Reader;

  std::unique_ptr<Reader> _reader;
};

}  // namespace engine
