// The part of FFmpeg that the video decoder uses, loaded with the first video.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/base/shared_library.h"

namespace engine {

// libavformat brings libavcodec and libavutil with it.
struct AvLibrary : SharedLibrary {
  // The major version comes from the headers compiled against, because the decoder reads and
  // writes FFmpeg's structs directly and their layout may change with it.
  AvLibrary() : SharedLibrary("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)) {
    // FFmpeg would otherwise write its complaints about bad files to stderr. The function may only
    // be called once the library has proved usable.
    if (IsUsable()) av_log_set_level(AV_LOG_QUIET);
  }
  // A function of a library that libavformat does not bring along needs a struct of its own, as
  // those of libswscale have.
  LIBRARY_FUNCTION(av_log_set_level);
  LIBRARY_FUNCTION(av_malloc);
  LIBRARY_FUNCTION(av_free);
  LIBRARY_FUNCTION(av_strdup);
  LIBRARY_FUNCTION(avio_alloc_context);
  LIBRARY_FUNCTION(avio_context_free);
  LIBRARY_FUNCTION(avformat_alloc_context);
  LIBRARY_FUNCTION(avformat_open_input);
  LIBRARY_FUNCTION(avformat_close_input);
  LIBRARY_FUNCTION(av_find_best_stream);
  LIBRARY_FUNCTION(av_read_frame);
  LIBRARY_FUNCTION(av_seek_frame);
  LIBRARY_FUNCTION(avcodec_alloc_context3);
  LIBRARY_FUNCTION(avcodec_free_context);
  LIBRARY_FUNCTION(avcodec_parameters_to_context);
  LIBRARY_FUNCTION(avcodec_open2);
  LIBRARY_FUNCTION(avcodec_send_packet);
  LIBRARY_FUNCTION(avcodec_receive_frame);
  LIBRARY_FUNCTION(avcodec_flush_buffers);
  LIBRARY_FUNCTION(av_packet_alloc);
  LIBRARY_FUNCTION(av_packet_unref);
  LIBRARY_FUNCTION(av_packet_free);
  LIBRARY_FUNCTION(av_frame_alloc);
  LIBRARY_FUNCTION(av_frame_free);
};

// Separate because libavformat does not depend on libswscale; the decoder requires both before it
// calls either.
struct ScaleLibrary : SharedLibrary {
  ScaleLibrary() : SharedLibrary("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)) {}
  LIBRARY_FUNCTION(sws_getCachedContext);
  LIBRARY_FUNCTION(sws_scale);
  LIBRARY_FUNCTION(sws_freeContext);
};

}  // namespace engine
