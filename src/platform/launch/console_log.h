// Writes the engine's log to standard error for as long as it lives.
#pragma once

namespace platform {

class ConsoleLog {
 public:
  explicit ConsoleLog(bool errorsOnly);
  ~ConsoleLog();
  ConsoleLog(const ConsoleLog&) = delete;
  ConsoleLog& operator=(const ConsoleLog&) = delete;
};

}  // namespace platform
