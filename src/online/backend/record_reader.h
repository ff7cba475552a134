// Reads the server functions' results into their records. Absent and null members keep their defaults and unknown ones
// are ignored; a member of the wrong type, or too large for its field, makes the whole result unreadable.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace online {

// Defined for the four result records of arcade_records.h.
template <class Record>
std::optional<Record> ReadRecord(const nlohmann::json& result);

}  // namespace online
