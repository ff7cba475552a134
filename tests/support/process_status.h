// What the kernel says of a running program's memory.
#pragma once

#include <sys/types.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tests {

// A line of /proc/PID/status, such as VmHWM (the peak) or VmRSS (what is resident now), in MiB.
inline double StatusMiB(pid_t process, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field)) continue;
    return std::stod(line.substr(field.size() + 1)) / 1024;  // In kB.
  }
  throw std::runtime_error("no " + std::string(field) + " in the status of process " + std::to_string(process));
}

}  // namespace tests
