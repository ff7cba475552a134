// Shows a card's preview clip, over and over: AddWidget<StreamVideo>(frame, Fill()).PlayVideo("video/CardSimpleLaser").
#pragma once

#include "engine/base/log.h"
#include "engine/video/video_player.h"

namespace frontend {

class StreamVideo : public engine::VideoPlayer {
 public:
  explicit StreamVideo(engine::Placement place) : VideoPlayer(place) { Loop = true; }

  // A missing clip is logged and leaves the picture as it was.
  void PlayVideo(std::string_view filename) {
    if (!PrepareClip(filename)) return engine::LogError("clip not found: {}", filename);
    Play();
  }
};

}  // namespace frontend
