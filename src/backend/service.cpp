#include "backend/service.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "backend/accounts/accounts.h"
#include "backend/accounts/attempt_limits.h"
#include "backend/accounts/identity_providers.h"
#include "backend/accounts/passphrase_queue.h"
#include "backend/arcade/arcade_functions.h"
#include "backend/arcade/leaderboards.h"
#include "backend/content/promotion_files.h"
#include "backend/content/remote_settings.h"
#include "backend/content/saved_games.h"
#include "backend/content/user_picture.h"
#include "backend/protocol/refusal.h"
#include "backend/storage/database.h"
#include "backend/storage/folder_lock.h"
#include "backend/storage/log_copier.h"
#include "backend/storage/reading_connections.h"
#include "backend/storage/schema.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr std::size_t SmallRequestBytes = 4096;
// A burst of players fits in the passphrase hashers' queue; a flood beyond it is turned away at once.
constexpr std::size_t WaitingSignIns = 16;
// Enough for a household or a school behind one address, each device with an arcade account, one for its
// saved games and a sign-in.
constexpr std::int64_t NewAccountsAnHour = 30;
constexpr std::int64_t SavedGameBytesAnHour = std::int64_t{64} << 20;
// Runs outside the turn at the database, for its passphrase is hashed on other threads meanwhile.
constexpr std::string_view SignInOperation = "SignInWithPassphrase";
// Operations that only read run beside the turn at the database, this many at once; each takes a millisecond or so.
constexpr std::size_t ReadsAtOnce = 8;
constexpr std::string_view PromotionPath = "/xpromo/";
constexpr std::string_view SocialPath = "/social/";
constexpr std::string_view PictureSuffix = "/picture";

// Builds of the body's object only the members that are named, so that a large body makes no tree of whatever
// else it holds. Each is as the whole parse would have it, except that an object or an array is kept empty: an
// operation refuses it for its kind alone. Anything but an object is null, as is a body that does not parse.
class MemberPicker : public nlohmann::json_sax<json> {
 public:
  explicit MemberPicker(const std::vector<std::string_view>& members) : _members(members) {}

  json Picked() { return _failed ? json() : std::move(_picked); }

  bool null() override { return Keep(nullptr); }
  bool boolean(bool value) override { return Keep(value); }
  bool number_integer(number_integer_t value) override { return Keep(value); }
  bool number_unsigned(number_unsigned_t value) override { return Keep(value); }
  bool number_float(number_float_t value, const string_t&) override { return Keep(value); }
  bool string(string_t& value) override { return Keep(std::move(value)); }
  bool binary(binary_t&) override { return Keep(nullptr); }
  bool start_object(std::size_t) override { return Open(json::object()); }
  bool key(string_t& name) override {
    _member = _depth == 1 && std::ranges::find(_members, name) != _members.end() ? std::move(name) : std::string();
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(json::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    _failed = true;
    return false;
  }

 private:
  bool Keep(json value) {
    if (_depth == 1 && !_member.empty()) _picked[_member] = std::move(value);
    return true;
  }
  bool Open(json empty) {
    if (_depth == 0 && empty.is_object()) _picked = json::object();
    Keep(std::move(empty));
    ++_depth;
    return true;
  }
  bool Close() {
    --_depth;
    return true;
  }

  const std::vector<std::string_view>& _members;
  json _picked;
  std::size_t _depth = 0;
  std::string _member;
  bool _failed = false;
};

// Every member, or only `members` when some are named.
json Parse(const std::string& body, std::size_t maxBytes, const std::vector<std::string_view>& members = {}) {
  if (body.size() > maxBytes) throw Refusal(ErrorCode::TooLarge, "the body is too large");
  // The parser would take a zero byte for the end of the text.
  if (body.find('\0') != std::string::npos) return json();
  if (members.empty()) return json::parse(body, nullptr, false);
  MemberPicker picker(members);
  json::sax_parse(body, &picker);
  return picker.Picked();
}

std::optional<std::string_view> UserOfPicture(std::string_view path) {
  if (!path.starts_with(SocialPath) || !path.ends_with(PictureSuffix)) return std::nullopt;
  if (path.size() <= SocialPath.size() + PictureSuffix.size()) return std::nullopt;
  return path.substr(SocialPath.size(), path.size() - SocialPath.size() - PictureSuffix.size());
}

template <class Answer>
Response Guarded(Answer answer) {
  try {
    return answer();
  } catch (const Refusal& refusal) {
    return refusal.ToResponse();
  } catch (const std::exception& failure) {
    spdlog::error("[Backend] {}", failure.what());
    return Refusal(ErrorCode::InternalError, "the server could not do that").ToResponse();
  }
}

}  // namespace

class Service::Operations {
 public:
  Operations(const std::filesystem::path& folder, HashingProcesses* hashing)
      : _lock(folder),
        _database(folder / "backend.sqlite"),
        _readers(folder / "backend.sqlite", ReadsAtOnce),
        _logCopier(_database, folder / "backend.sqlite"),
        _passphrases(PassphraseHashers, WaitingSignIns, hashing) {
    EnsureSchema(_database);
  }

  json Run(const Request& request, const std::function<std::chrono::sys_seconds()>& clock) {
    if (request.Operation == SignInOperation) {
      const json body = Parse(request.Body, SmallRequestBytes);
      return _providers.SignIn({Arguments(body), clock(), {}, request.Address},
                               [this](const auto& work) { Exclusively(work); });
    }
    if (const auto read = _reads.find(request.Operation); read != _reads.end()) {
      return RunRead(read->second, request, clock);
    }
    const auto found = _table.find(request.Operation);
    if (found == _table.end()) throw Refusal(ErrorCode::NotFound, "there is no such operation");
    const Operation& operation = found->second;

    // Parsed before the turn at the database, which parsing does not need; a body too large is refused in its
    // place, once the ticket has been checked.
    std::optional<json> body;
    if (request.Body.size() <= operation.MaxBytes) body = Parse(request.Body, operation.MaxBytes, operation.Members);
    // Large writes wait for each other before their turn, so that at most one is ever ahead of another operation.
    std::unique_lock<std::mutex> largeWrite(_largeWrites, std::defer_lock);
    if (operation.MaxBytes > SmallRequestBytes) largeWrite.lock();
    json answer;
    Exclusively([&] {
      // Read in turn, so that no score reaches a day after its awards have begun.
      const auto now = clock();
      Player caller = operation.Needs == Access::Ticket ? _accounts.Authenticate(request.Ticket, now) : Player();
      if (!body) body = Parse(request.Body, operation.MaxBytes, operation.Members);
      answer = operation.Run({Arguments(*body), now, std::move(caller), request.Address});
    });
    return answer;
  }

  Admission Admit(std::string_view name) const {
    const auto found = _table.find(name);
    if (found == _table.end()) return {SmallRequestBytes};
    const Operation& operation = found->second;
    return {operation.MaxBytes, operation.Needs == Access::Ticket && operation.MaxBytes > SmallRequestBytes};
  }

  // Beside the writes, as the operations that only read.
  void CheckTicket(std::string_view ticket, const std::function<std::chrono::sys_seconds()>& clock) {
    _readers.Read([&](Database& database) {
      Accounts accounts{database, _providers, _newAccounts};
      accounts.Authenticate(ticket, clock());
    });
  }

  bool TurnsAwaySignIns(std::string_view address) const { return _passphrases.TurnsAway(address); }

  bool IsSocialUser(std::string_view id) {
    bool known = false;
    _readers.Read([&](Database& database) {
      known = database.QueryInteger("SELECT count(*) FROM users WHERE id = ? AND provider = ?", id, SocialProvider) > 0;
    });
    return known;
  }

  void ReplaceRemoteSettings(std::string_view jsonText) {
    Exclusively([&] { WriteRemoteSettings(_database, jsonText); });
  }

 private:
  enum class Access { SignIn, Ticket };

  // An operation of a ticket's owner that only reads, on a reading connection of its own, with accounts that
  // read there. It must write nothing, nor touch what is kept in memory: it runs outside the turn.
  using Read = std::function<json(Database&, Accounts&, const Call&)>;

  struct Operation {
    Access Needs;
    std::function<json(const Call&)> Run;
    std::size_t MaxBytes = SmallRequestBytes;
    // The members that it reads, for a large body; the others are not kept.
    std::vector<std::string_view> Members = {};
  };

  json RunRead(const Read& read, const Request& request, const std::function<std::chrono::sys_seconds()>& clock) {
    std::optional<json> body;
    if (request.Body.size() <= SmallRequestBytes) body = Parse(request.Body, SmallRequestBytes);
    json answer;
    _readers.Read([&](Database& database) {
      const auto now = clock();
      Accounts accounts{database, _providers, _newAccounts};
      Player caller = accounts.Authenticate(request.Ticket, now);
      if (!body) body = Parse(request.Body, SmallRequestBytes);
      answer = read(database, accounts, {Arguments(*body), now, std::move(caller), request.Address});
    });
    return answer;
  }

  void Exclusively(const std::function<void()>& work) {
    const std::scoped_lock turn(_mutex);
    try {
      _database.Transact(work);
    } catch (const Refusal&) {
      throw;  // always before a ranking is touched
    } catch (...) {
      _boards.ForgetAll();
      throw;
    }
  }

  json LinkSocial(const Call& call) {
    json answer = _accounts.LinkSocial(call);
    _boards.ForgetFriends();
    return answer;
  }

  // After a player's name or picture has changed.
  json Reshown(const Call& call, json answer) {
    _boards.ForgetProfile(call.Caller.Key);
    return answer;
  }

  std::mutex _mutex;
  std::mutex _largeWrites;
  FolderLock _lock;
  Database _database;
  ReadingConnections _readers;
  LogCopier _logCopier;
  PassphraseQueue _passphrases;
  PassphraseBackoff _backoff;
  AddressQuota _newAccounts{NewAccountsAnHour, "new accounts"};
  AddressQuota _savedGameBytes{SavedGameBytesAnHour, "bytes of saved games"};
  IdentityProviders _providers{_database, _passphrases, _backoff, _newAccounts};
  Accounts _accounts{_database, _providers, _newAccounts};
  Leaderboards _boards{_database};

  // clang-format off
  const std::map<std::string_view, Operation> _table = {
    {"GetIdentity",           {Access::SignIn, [this](auto& call) { return _providers.GetIdentity(call); }}},
    {"IssueIdentityToken",    {Access::SignIn, [this](auto& call) { return _providers.IssueIdentityToken(call); }}},
    {"LoginWithCustomId",     {Access::SignIn, [this](auto& call) { return _accounts.LoginWithCustomId(call); }}},
    {"LoginWithSocial",       {Access::SignIn, [this](auto& call) { return _accounts.LoginWithToken(call, SocialProvider); }}},
    {"LoginWithPlatform",     {Access::SignIn, [this](auto& call) { return _accounts.LoginWithToken(call, PlatformProvider); }}},
    {"LinkCustomId",          {Access::Ticket, [this](auto& call) { return _accounts.LinkCustomId(call); }}},
    {"LinkSocial",            {Access::Ticket, [this](auto& call) { return LinkSocial(call); }}},
    {"UpdateDisplayName",     {Access::Ticket, [this](auto& call) { return Reshown(call, _accounts.UpdateDisplayName(call)); }}},
    {"UpdateAvatarUrl",       {Access::Ticket, [this](auto& call) { return Reshown(call, _accounts.UpdateAvatarUrl(call)); }}},
    {"ExecuteFunction",       {Access::Ticket, [this](auto& call) { return ExecuteFunction(_boards, call); }}},
    {"CommitSavedGame",       {Access::Ticket, [this](auto& call) { return CommitSavedGame(_database, _savedGameBytes, call); }, MaxRequestBytes, {"name", "data"}}},
    {"DeleteSavedGame",       {Access::Ticket, [this](auto& call) { return DeleteSavedGame(_database, call); }}},
  };
  const std::map<std::string_view, Read> _reads = {
    {"GetPlayerProfile",      [](auto&, auto& accounts, auto& call) { return accounts.GetPlayerProfile(call); }},
    {"GetPlayerCombinedInfo", [](auto&, auto& accounts, auto& call) { return accounts.GetPlayerCombinedInfo(call); }},
    {"GetRemoteSettings",     [](auto& database, auto&, auto&) { return ReadRemoteSettings(database); }},
    {"ListSavedGames",        [](auto& database, auto&, auto& call) { return ListSavedGames(database, call); }},
    {"ReadSavedGame",         [](auto& database, auto&, auto& call) { return ReadSavedGame(database, call); }},
  };
  // clang-format on
};

Service::Service(ServiceOptions options)
    : _options(std::move(options)), _operations(std::make_unique<Operations>(_options.DataFolder, _options.Hashing)) {}

Service::~Service() = default;

Response Service::Post(const Request& request) {
  return Guarded([&] { return Response{.Body = _operations->Run(request, _options.Clock).dump()}; });
}

Service::Admission Service::Admit(std::string_view operation) const { return _operations->Admit(operation); }

std::optional<Response> Service::RefuseTicket(std::string_view ticket) {
  Response response = Guarded([&] {
    _operations->CheckTicket(ticket, _options.Clock);
    return Response();
  });
  if (response.Status == 200) return std::nullopt;
  return response;
}

std::optional<Response> Service::AnswerAtOnce(std::string_view operation, std::string_view address) const {
  if (operation != SignInOperation || !_operations->TurnsAwaySignIns(address)) return std::nullopt;
  return PassphraseQueue::Busy().ToResponse();
}

Response Service::Get(std::string_view path) const {
  return Guarded([&] {
    if (const auto user = UserOfPicture(path)) {
      if (_operations->IsSocialUser(*user)) return DrawUserPicture(path);
    }
    if (path.starts_with(PromotionPath)) {
      if (auto file = ReadPromotionFile(_options.PromotionFolder, path.substr(PromotionPath.size()))) return *file;
    }
    throw Refusal(ErrorCode::NotFound, "there is no such file");
  });
}

std::optional<PromotionFile> Service::FindFile(std::string_view path) const {
  if (!path.starts_with(PromotionPath)) return std::nullopt;
  return FindPromotionFile(_options.PromotionFolder, path.substr(PromotionPath.size()));
}

void Service::ReplaceRemoteSettings(std::string_view jsonText) { _operations->ReplaceRemoteSettings(jsonText); }

}  // namespace backend
