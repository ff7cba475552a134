// The backend's tables.
#pragma once

namespace backend {

class Database;

// Creates them in an empty database; refuses one written by a newer backend.
void EnsureSchema(Database& database);

}  // namespace backend
