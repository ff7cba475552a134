// Turns the record into the bytes of a saved game and back. The same bytes go to the file and to the cloud.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/save/nrbf_format.h"

namespace core {

class Progress;

// Far beyond any record: one late in the game takes some 50 kB. Bytes beyond it are refused unread.
inline constexpr size_t MaxSaveBytes = size_t{4} << 20;

// An MS-NRBF stream, neither compressed nor enciphered.
std::string ProgressToByteArray(const Progress& progress);

// Takes members by name, skips those it does not know and leaves absent ones at zero, except the entries that the game
// cannot do without, which it fills as a new record has them; the record is not migrated.
// Safe on any input: it throws DamagedSave unless the result is a record that the game can run on.
std::shared_ptr<Progress> ByteArrayToProgress(std::string_view bytes);

}  // namespace core
