// The six server functions of the arcade, called by name: their records on the wire (docs/server.md).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "backend/protocol/call.h"

namespace backend {

class Leaderboards;

nlohmann::json ExecuteFunction(Leaderboards& boards, const Call& call);

}  // namespace backend
