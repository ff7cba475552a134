// The driver's command language: one line in, one JSON object out. docs/architecture.md lists the commands.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace driver {

class Driver;

// The answer has "ok" and, when that is false, "error".
nlohmann::json RunCommand(Driver& driver, const std::string& line);

}  // namespace driver
