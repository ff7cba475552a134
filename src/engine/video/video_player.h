// An image that plays a video, without sound, on real time.
//
// It shows its `Source` as a still until the video plays, and keeps the last picture when that ends. Only pictures that
// are painted get decoded, so a video costs a headless run nothing. It waits while it is inactive.
//
//   if (player.PrepareClip("video/CardSimpleLaser")) player.Play();
#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/event.h"
#include "engine/ui/image.h"

namespace engine {

class VideoDecoder;

class VideoPlayer : public Image {
 public:
  using Image::Image;

  // "video/Intro" is assets/video/Intro.mp4. False, and nothing changes, when there is no such clip.
  bool PrepareClip(std::string_view name);
  // Stops, then opens the file in the background; `Prepared` or `Failed` follows in a later frame, unless another video
  // is prepared meanwhile. The file may come from a stranger (see video_decoder.h).
  void PrepareFile(const std::filesystem::path& file);

  // Starts or resumes as soon as the video is prepared; one that has finished starts over.
  void Play();
  void Pause() { _wantsToPlay = false; }
  // Pauses and rewinds.
  void Stop();

  bool IsPrepared() const { return _decoder != nullptr; }
  bool IsPlaying() const { return _wantsToPlay && IsPrepared(); }
  // In seconds; 0 until prepared.
  float Length() const;
  float Position() const { return _position; }

  // Brings `Source` up to the present position. Painting does this.
  void ShowPosition();

  bool Loop = false;
  Event<> Prepared;
  Event<> Failed;
  // Never raised while it loops.
  Event<> Finished;

 private:
  void Update() override;
  void Paint(Painter& painter, const Rect& box) override;

  void OnOpened(std::shared_ptr<VideoDecoder> decoder);

  std::shared_ptr<VideoDecoder> _decoder;
  int _request = 0;  // Tells the answer to the latest request from those before it.
  bool _wantsToPlay = false;
  float _position = 0;
  Picture _picture;  // Empty until a picture of this video was shown.
};

}  // namespace engine
