// Cloud saved games: a few named byte strings for each account, which no other account can reach.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "backend/protocol/call.h"

namespace backend {

class AddressQuota;
class Database;

nlohmann::json ListSavedGames(Database& database, const Call& call);
// A name that was never committed reads as no bytes.
nlohmann::json ReadSavedGame(Database& database, const Call& call);
// Its bytes count against the caller's address, replaced games too.
nlohmann::json CommitSavedGame(Database& database, AddressQuota& bytes, const Call& call);
nlohmann::json DeleteSavedGame(Database& database, const Call& call);

}  // namespace backend
