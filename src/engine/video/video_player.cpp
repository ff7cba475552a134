/*
 * Opens videos on a worker thread and plays them as the `Source` of an image. `Update` only moves
 * the position on; `ShowPosition` decodes up to it when the widget is painted in sight.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/mailbox.h"
#include "engine/base/shutdown.h"
#include "engine/base/worker_pool.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

WorkerPool opener(1);
const OnShutdown stopOpening([] { opener.Stop(); });

std::shared_ptr<VideoDecoder> Open(const std::filesystem::path& file) try {
  return std::make_shared<VideoDecoder>(file);
} catch (const std::runtime_error& error) {
  LogWarning("Cannot play {}: {}", file.string(), error.what());
  return nullptr;
}

}  // namespace

bool VideoPlayer::PrepareClip(std::string_view name) {
  const std::string asset = fmt::format("{}.mp4", name);
  if (!AssetExists(asset)) return false;
  PrepareFile(AssetPath(asset));
  return true;
}

void VideoPlayer::PrepareFile(const std::filesystem::path& file) {
  Stop();
  _decoder = nullptr;
  _picture = {};
  // Each request takes a new number. If a second file is prepared while the first is opening,
  // answer 1 meets `_request` 2 and is dropped.
  opener.Run([this, file, request = ++_request, reply = Mailbox::Expect(*this)](std::stop_token) {
    // `Open` runs in the capture, so on the worker; the reply carries the finished decoder.
    reply.Send([this, request, decoder = Open(file)] {
      if (request == _request) OnOpened(decoder);
    });
  });
}

void VideoPlayer::OnOpened(std::shared_ptr<VideoDecoder> decoder) {
  _decoder = std::move(decoder);
  (_decoder ? Prepared : Failed).Raise();
}

void VideoPlayer::Play() {
  if (_position >= Length()) _position = 0;
  _wantsToPlay = true;
}

void VideoPlayer::Stop() {
  _wantsToPlay = false;
  _position = 0;
}

float VideoPlayer::Length() const { return _decoder ? _decoder->Length() : 0; }

void VideoPlayer::Update() {
  if (!IsPlaying()) return;
  _position += Time::Delta(Clock::Real);
  // With a length of 10, 10.02 becomes 0.02, so a looping video does not get past the next line.
  if (Loop) _position = std::fmod(_position, Length());
  if (_position < Length()) return;
  _position = Length();
  _wantsToPlay = false;
  // Raised last, so that a listener may call `Play` to start over.
  Finished.Raise();
}

void VideoPlayer::ShowPosition() {
  if (!IsPlaying() && _position == 0) return;
  // `MoveTo` gives false for the first picture, which the decoder holds from the start; the empty
  // `_picture` gets it copied all the same.
  if (_decoder->MoveTo(_position) || !_picture) _picture.SetPixels(_decoder->Pixels());
  Source = _picture;
}

void VideoPlayer::Paint(Painter& painter, const Rect& box) {
  if (painter.Shows(box)) ShowPosition();
  Image::Paint(painter, box);
}

}  // namespace engine
