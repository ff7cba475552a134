// A social user's picture: a small pixel creature of their own, drawn from their id, so nothing is stored.
#pragma once

#include <string_view>

#include "backend/protocol/message.h"

namespace backend {

Response DrawUserPicture(std::string_view userId);

}  // namespace backend
