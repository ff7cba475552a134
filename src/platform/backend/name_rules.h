// The backend's own rules for names and passphrases, so that a screen can refuse one before it is sent.
#pragma once

#include "backend/protocol/names.h"

namespace platform {

using backend::IsValidName;
using backend::IsValidPassphrase;
using backend::MaxPassphraseCharacters;

}  // namespace platform
