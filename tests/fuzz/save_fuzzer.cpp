// A libFuzzer target for the reader of saved games; scripts/fuzz builds and runs it.
//
// Any bytes must either be refused as damaged or give a record that survives being saved and loaded again.
#include <cstdlib>

#include "core/progress/progress.h"
#include "core/save/progress_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<core::Progress> progress;
  try {
    progress = core::ByteArrayToProgress({reinterpret_cast<const char*>(data), size});
  } catch (const core::DamagedSave&) {
    return 0;
  }
  const std::string saved = core::ProgressToByteArray(*progress);
  if (core::ProgressToByteArray(*core::ByteArrayToProgress(saved)) != saved) std::abort();
  return 0;
}
