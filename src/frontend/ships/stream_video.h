// A player that loops one of the game's own clips, such as a card's preview.
#pragma once

#include "engine/base/log.h"
#include "engine/video/video_player.h"

namespace frontend {

class StreamVideo : public engine::VideoPlayer {
 public:
  using VideoPlayer::VideoPlayer;

  // As "video/CardSimpleLaser". Without such a clip the player stays as it is.
  void PlayVideo(std::string_view filename) {
    if (!PrepareClip(filename)) {
      engine::LogBug("clip not found: {}", filename);
      return;
    }
    Loop = true;
    Play();
  }
};

}  // namespace frontend
