// One HTTP exchange through libcurl. It blocks, so game code goes through Web() instead.
#pragma once

#include <stop_token>

#include "platform/net/web_request.h"

namespace platform {

// Speaks http and https only, and checks certificates. Gives up promptly once `stop` is requested.
WebResponse Transfer(const WebRequest& request, std::stop_token stop);

}  // namespace platform
