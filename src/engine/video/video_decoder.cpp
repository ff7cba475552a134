/*
 * Decodes a video file through FFmpeg, one picture ahead of the one on show. `Reader` opens the
 * container over its own file callbacks, then the codec, and decodes the first two pictures.
 * `MoveTo` steps or jumps until the next picture lies later than the time asked for, and `Pixels`
 * converts the shown one to RGBA. Constructing fails with an exception, whereas later decoding
 * errors just leave the last picture in place.
 */
#include "engine/video/video_decoder.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/video/ffmpeg.h"

namespace engine {
namespace {

constexpr std::uintmax_t MaxFileBytes = 64 << 20;
// Bounds the area, not the sides: 1920 by 1080 is 2,073,600 pixels and passes, 3840 by 2160 is
// 8,294,400 and does not.
constexpr std::int64_t MaxPixels = 2048 * 2048;
constexpr int MaxStreams = 8;
constexpr const char* AllowedContainers = "mov,matroska";
constexpr const char* AllowedCodecs = "h264,hevc,mpeg4,vp8,vp9";

constexpr int ReadBufferBytes = 32 << 10;
constexpr int BytesPerPixel = 4;
constexpr int ScalerOverrunBytes = 64;   // Its vector code writes whole registers.
constexpr float SeekBeyondSeconds = 1;   // Further ahead, jumping to a key frame beats decoding all the way.
constexpr int MaxPicturesPerMove = 600;  // A file that crams pictures into one instant must not stall the game.

// Dereferences without a check, so it may be called only after `OpenContainer` has found both
// libraries.
const AvLibrary& Av() { return *LoadLibrary<AvLibrary>(); }
const ScaleLibrary& Scale() { return *LoadLibrary<ScaleLibrary>(); }

struct Release {
  void operator()(std::FILE* file) const { std::fclose(file); }
  void operator()(AVIOContext* input) const {
    // FFmpeg may have replaced the buffer it was given, so the present one is read from the
    // context, and freed before the context is gone.
    Av().av_free(input->buffer);
    Av().avio_context_free(&input);
  }
  void operator()(AVFormatContext* container) const { Av().avformat_close_input(&container); }
  void operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
  void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
  void operator()(SwsContext* scaler) const { Scale().sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

void Require(bool holds, const char* complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

int ReadBytes(void* file, std::uint8_t* buffer, int size) {
  const size_t count = std::fread(buffer, 1, static_cast<size_t>(size), static_cast<std::FILE*>(file));
  // FFmpeg wants an error code at the end, not 0. A read error counts as the end too.
  return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t SeekBytes(void* opaque, std::int64_t offset, int whence) {
  auto* file = static_cast<std::FILE*>(opaque);
  if (whence & AVSEEK_SIZE) return -1;  // FFmpeg then measures the file by seeking.
  return std::fseek(file, offset, whence & ~AVSEEK_FORCE) == 0 ? std::ftell(file) : -1;
}

// Called when a container refers to a further file or address; the error makes that reference
// fail.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace

class VideoDecoder::Reader {
 public:
  explicit Reader(const std::filesystem::path& file) {
    OpenContainer(file);
    OpenCodec();
    _packet.reset(Av().av_packet_alloc());
    _shown.reset(Av().av_frame_alloc());
    _next.reset(Av().av_frame_alloc());
    // Both frames must exist before the first `Decode`. A file with a single picture passes, with
    // `_hasNext` false.
    Require(Decode(*_shown), "it has no picture");
    _origin = _shown->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : _shown->best_effort_timestamp;
    _hasNext = Decode(*_next);

    _width = _shown->width;
    _height = _shown->height;
    // The stream counts in its own time base, the container in millionths of a second: 5,000,000
    // is 5 seconds. An unknown container duration is a negative number, which the check below
    // turns away.
    Length = _stream->duration > 0 ? Seconds(static_cast<double>(_stream->duration))
                                   : static_cast<float>(_container->duration) / AV_TIME_BASE;
    Require(Length > 0, "its length is unknown");
  }

  // From time 2, a move to 2.5 steps through the pictures, while a move to 3.5 or to 1 jumps
  // first. When the jump fails, stepping goes on from the present picture.
  bool MoveTo(float seconds) {
    const bool jump = seconds < _time || seconds > _time + SeekBeyondSeconds;
    _time = seconds;
    const bool jumped = jump && JumpTo(seconds);
    int steps = 0;
    // `_next` is the first picture not yet due, so `_shown` is the right one as soon as the loop
    // ends.
    for (; _hasNext && TimeOf(*_next) <= seconds && steps < MaxPicturesPerMove; ++steps) Step();
    return jumped || steps > 0;
  }

  Bitmap Pixels() {
    const size_t size = static_cast<size_t>(_width) * _height * BytesPerPixel;
    // For 1280 by 720 that is 3,686,400 bytes plus 64, and the resize below cuts the extra ones
    // off again.
    std::vector<std::uint8_t> pixels(size + ScalerOverrunBytes);
    // A picture that changes size in mid-stream is scaled to the size of the first.
    _scaler.reset(Scale().sws_getCachedContext(_scaler.release(), _shown->width, _shown->height,
                                               static_cast<AVPixelFormat>(_shown->format), _width, _height,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    std::uint8_t* const planes[4] = {pixels.data()};
    const int strides[4] = {_width * BytesPerPixel};
    // Without a scaler the pixels stay zero, which is transparent black.
    if (_scaler) Scale().sws_scale(_scaler.get(), _shown->data, _shown->linesize, 0, _shown->height, planes, strides);
    pixels.resize(size);
    return {_width, _height, std::move(pixels)};
  }

  float Length = 0;

 private:
  // FFmpeg is never told a path and cannot open one: all it gets is the bytes of this file.
  void OpenContainer(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // On an error the file stays null and the first check throws, so `size` is not relied on.
    if (!error) _file.reset(std::fopen(file.c_str(), "rbe"));
    Require(_file != nullptr, "it cannot be read");
    Require(size <= MaxFileBytes, "it is too large");
    Require(LoadLibrary<AvLibrary>() && LoadLibrary<ScaleLibrary>(), "FFmpeg is not installed");

    auto* buffer = static_cast<std::uint8_t*>(Av().av_malloc(ReadBufferBytes));
    _input.reset(Av().avio_alloc_context(buffer, ReadBufferBytes, 0, _file.get(), ReadBytes, nullptr, SeekBytes));
    AVFormatContext* container = Av().avformat_alloc_context();
    container->pb = _input.get();
    container->io_open = RefuseToOpen;
    // The context frees this string itself, so it has to come from FFmpeg's allocator. An entry
    // matches any of a demuxer's names: "mov" covers MP4 and "matroska" covers WebM.
    container->format_whitelist = Av().av_strdup(AllowedContainers);
    container->max_streams = MaxStreams;
    // On failure FFmpeg frees the container itself, so `_container` takes it over only after
    // success.
    Require(Av().avformat_open_input(&container, "", nullptr, nullptr) == 0, "it is not an MP4 or WebM file");
    _container.reset(container);
  }

  void OpenCodec() {
    const AVCodec* codec = nullptr;
    const int index = Av().av_find_best_stream(_container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    Require(index >= 0, "it has no picture");
    _stream = _container->streams[index];
    _codec.reset(Av().avcodec_alloc_context3(codec));
    // The limits must be set before the codec is opened, which is when the whitelist is checked.
    _codec->codec_whitelist = Av().av_strdup(AllowedCodecs);
    _codec->max_pixels = MaxPixels;
    Require(Av().avcodec_parameters_to_context(_codec.get(), _stream->codecpar) >= 0 &&
                Av().avcodec_open2(_codec.get(), codec, nullptr) == 0,
            "its codec is not supported");
  }

  // Asks for a picture and feeds packets for as long as the codec wants more input. The end of the
  // stream and a decoding error both give false.
  bool Decode(AVFrame& frame) {
    while (true) {
      const int received = Av().avcodec_receive_frame(_codec.get(), &frame);
      if (received != AVERROR(EAGAIN)) return received == 0;
      if (!Feed()) return false;
    }
  }

  bool Feed() {
    if (Av().av_read_frame(_container.get(), _packet.get()) < 0) {
      return Av().avcodec_send_packet(_codec.get(), nullptr) == 0;  // Drains the pictures still in the codec.
    }
    // A packet of another stream, such as sound, is dropped and counts as fed, so that `Decode`
    // goes on reading.
    const bool fed =
        _packet->stream_index != _stream->index || Av().avcodec_send_packet(_codec.get(), _packet.get()) == 0;
    // Needed whether or not the packet was used, since it holds a reference to its data.
    Av().av_packet_unref(_packet.get());
    return fed;
  }

  void Step() {
    // Only the pointers change places; the picture shown before is then overwritten by the
    // decoding. If that fails, `_shown` is untouched.
    std::swap(_shown, _next);
    _hasNext = Decode(*_next);
  }

  // Shows the last key frame at or before that time.
  bool JumpTo(float seconds) {
    // The reverse of `TimeOf`. With a first time stamp of 1000 and ticks of a millisecond, 0.5
    // seconds is tick 1500.
    const double ticks = static_cast<double>(_origin) + seconds / av_q2d(_stream->time_base);
    if (Av().av_seek_frame(_container.get(), _stream->index, static_cast<std::int64_t>(ticks), AVSEEK_FLAG_BACKWARD) <
        0) {
      return false;
    }
    // Pictures from before the jump would otherwise still come out of the codec.
    Av().avcodec_flush_buffers(_codec.get());
    _hasNext = Decode(*_next);
    if (!_hasNext) return false;
    Step();
    return true;
  }

  float Seconds(double ticks) const { return static_cast<float>(ticks * av_q2d(_stream->time_base)); }
  float TimeOf(const AVFrame& frame) const {
    // Subtracts as doubles because a missing time stamp is the lowest 64-bit integer, which could
    // overflow. Such a picture counts as long due.
    return Seconds(static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(_origin));
  }

  // Members are destroyed from the last to the first, so the container closes before the input
  // that it reads through, and that before the file.
  Owned<std::FILE> _file;
  Owned<AVIOContext> _input;
  Owned<AVFormatContext> _container;
  Owned<AVCodecContext> _codec;
  Owned<AVPacket> _packet;
  Owned<AVFrame> _shown;
  Owned<AVFrame> _next;
  Owned<SwsContext> _scaler;
  const AVStream* _stream = nullptr;
  std::int64_t _origin = 0;  // The time stamp of the first picture.
  int _width = 0;
  int _height = 0;
  float _time = 0;
  bool _hasNext = false;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : _reader(std::make_unique<Reader>(file)) {}

VideoDecoder::~VideoDecoder() = default;

float VideoDecoder::Length() const { return _reader->Length; }

bool VideoDecoder::MoveTo(float seconds) { return _reader->MoveTo(seconds); }

Bitmap VideoDecoder::Pixels() { return _reader->Pixels(); }

}  // namespace engine
