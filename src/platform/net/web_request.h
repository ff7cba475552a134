// An HTTP request and its answer.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WebRequest {
  std::string Url;                   // http or https.
  std::optional<std::string> Body;   // With a body it is a POST; without, a GET, which follows redirects.
  std::vector<std::string> Headers;  // "Name: value".
  std::chrono::milliseconds Timeout = std::chrono::seconds(15);
  size_t MaxBytes = 8 << 20;  // A longer answer fails.
};

struct WebResponse {
  bool Ok() const { return Error.empty(); }

  int Status = 0;  // 0 when no whole answer came.
  std::string Body;
  std::string Error;  // Empty for a status of 2xx; otherwise what went wrong, for the log.
};

}  // namespace platform
