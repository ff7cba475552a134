/*
 * Finds a clip's length from its Ogg Vorbis file without keeping any of the sound.
 */
#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/assets.h"

namespace engine {

AudioClipPtr AudioClip::Load(std::string_view path) {
  AudioClip clip{.Path = std::string(path), .File = AssetPath(std::string(path) + ".ogg")};
  OggVorbis_File vorbis;
  if (ov_fopen(clip.File.c_str(), &vorbis) != 0) return nullptr;
  clip.Length = static_cast<float>(ov_time_total(&vorbis, -1));
  ov_clear(&vorbis);
  // ov_time_total gives a negative code on failure, so this turns that away too, along with empty
  // files.
  return clip.Length > 0 ? std::make_shared<const AudioClip>(std::move(clip)) : nullptr;
}

}  // namespace engine
