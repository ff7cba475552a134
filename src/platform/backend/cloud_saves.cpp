/*
 * Turns saved-game calls into backend operations made as the device, and their answers into a
 * CloudStatus with the data asked for. List and Read check the shape of a successful answer
 * themselves and report InternalError when it is not what they expect. Commit and Delete need no
 * data back, so they share Reporting, which passes on the status alone.
 */
#include "platform/backend/cloud_saves.h"

#include <algorithm>
#include <array>

#include "backend/protocol/base64.h"
#include "platform/backend/backend_answer.h"
#include "platform/backend/backend_connection.h"

namespace platform {
namespace {

using backend::ErrorCode;

// A code that none of these tests names ends as InternalError, so a newly added one lands there
// until it gets a line.
CloudStatus StatusOf(const BackendAnswer& answer) {
  if (answer.Ok()) return CloudStatus::Success;
  if (answer.Error == ErrorCode::NoConnection) return CloudStatus::NetworkError;
  if (answer.Error == ErrorCode::NotAuthenticated || IsAccountError(answer.Error))
    return CloudStatus::AuthenticationError;
  if (answer.Error == ErrorCode::InvalidRequest || answer.Error == ErrorCode::TooLarge)
    return CloudStatus::BadInputError;
  return CloudStatus::InternalError;
}

// The callback is moved into the returned function, because it has to outlive the call that
// started the operation.
BackendConnection::Done Reporting(CloudSaves::Done done) {
  return [done = std::move(done)](const BackendAnswer& answer) { done(StatusOf(answer)); };
}

}  // namespace

std::string_view NameOf(CloudStatus status) {
  // In the order of CloudStatus, whose value is the index; at() throws for a value beyond the
  // table.
  constexpr std::array Names = {"Success", "NetworkError", "AuthenticationError", "BadInputError", "InternalError"};
  return Names.at(static_cast<std::size_t>(status));
}

void CloudSaves::List(const engine::Entity& owner, std::function<void(CloudStatus, std::vector<std::string>)> done) {
  Backend().CallAsDevice(
      owner, "ListSavedGames", nlohmann::json::object(), [done = std::move(done)](const BackendAnswer& answer) {
        if (!answer.Ok()) {
          done(StatusOf(answer), {});
          return;
        }
        const nlohmann::json& names = answer.Member("names");
        // An empty array passes, so a device without saves gets Success and no names. The elements
        // are checked first because the conversion below throws on one that is not a string.
        const bool readable = names.is_array() && std::all_of(names.begin(), names.end(),
                                                              [](const auto& name) { return name.is_string(); });
        if (!readable) {
          done(CloudStatus::InternalError, {});
          return;
        }
        done(CloudStatus::Success, names.get<std::vector<std::string>>());
      });
}

void CloudSaves::Read(const engine::Entity& owner, std::string_view name,
                      std::function<void(CloudStatus, std::string)> done) {
  Backend().CallAsDevice(
      owner, "ReadSavedGame", {{"name", name}}, [done = std::move(done)](const BackendAnswer& answer) {
        if (!answer.Ok()) {
          done(StatusOf(answer), {});
          return;
        }
        // An answer that cannot be read must not pass for an empty saved game.
        auto bytes = answer.Member("data").is_string() ? backend::FromBase64(answer.Text("data")) : std::nullopt;
        // This tests whether there is a result, not its length: zero decoded bytes still count as
        // Success.
        if (!bytes) {
          done(CloudStatus::InternalError, {});
          return;
        }
        done(CloudStatus::Success, std::move(*bytes));
      });
}

void CloudSaves::Commit(const engine::Entity& owner, std::string_view name, std::string_view bytes, Done done) {
  // A save may hold any bytes but JSON strings hold text, hence Base64. It makes 4 characters of 3
  // bytes, so 1 MiB travels as 1,398,104 characters.
  Backend().CallAsDevice(owner, "CommitSavedGame", {{"name", name}, {"data", backend::ToBase64(bytes)}},
                         Reporting(std::move(done)));
}

void CloudSaves::Delete(const engine::Entity& owner, std::string_view name, Done done) {
  Backend().CallAsDevice(owner, "DeleteSavedGame", {{"name", name}}, Reporting(std::move(done)));
}

}  // namespace platform
