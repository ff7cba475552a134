// The whole backend behind two calls: Post for an operation, Get for a public file. The game holds one in
// its own process; starhand-server puts one on a port. Both may be called from any thread and never throw.
// Each operation is one transaction, so one that fails changes nothing: one that writes runs alone, in its turn
// at the database, and one that only reads runs beside it, seeing what the last commit before it left.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "backend/content/promotion_files.h"
#include "backend/protocol/message.h"

namespace backend {

class HashingProcesses;

struct ServiceOptions {
  std::filesystem::path DataFolder;
  std::filesystem::path PromotionFolder;
  std::function<std::chrono::sys_seconds()> Clock;
  // Where a server hashes passphrases, at least Service::PassphraseHashers processes that outlive the service;
  // without them, the service hashes on threads of its own.
  HashingProcesses* Hashing = nullptr;
};

class Service {
 public:
  // Two passphrases at a time, each a core and 19 MiB: about 60 sign-ins a second. More hashers made the other
  // requests' slowest answers worse under a flood and sign-ins hardly faster.
  static constexpr std::size_t PassphraseHashers = 2;

  // Throws std::runtime_error when the folder is in use or its database cannot be opened.
  explicit Service(ServiceOptions options);
  ~Service();

  Response Post(const Request& request);

  // What a server can know of an operation from its name, before its body arrives: the most that the body may
  // hold, once any Content-Encoding is undone, and whether the ticket is checked first, so that a large body is
  // read only for a player who is signed in.
  struct Admission {
    std::size_t MaxBytes = 0;
    bool TicketFirst = false;
  };
  Admission Admit(std::string_view operation) const;
  // Post's answer to a request with this ticket for an operation that checks it first, when that answer is a
  // refusal; nothing when the ticket signs a player in.
  std::optional<Response> RefuseTicket(std::string_view ticket);
  // The answer Post would give at once, without waiting on anything, when there is one: a sign-in from an address
  // that has its share of the passphrases waiting to be hashed, in a full queue, is refused as Busy. A server
  // asks before it hands a request to a worker, so that a crowd turned away costs no more than reading and
  // answering it.
  std::optional<Response> AnswerAtOnce(std::string_view operation, std::string_view address) const;
  // The path is already percent-decoded and has no query.
  Response Get(std::string_view path) const;
  // The file on disk that Get would answer with, for a server to send from there in parts; nothing for the
  // answers that Get makes up, and for every path that Get refuses.
  std::optional<PromotionFile> FindFile(std::string_view path) const;

  // For the operator; no request leads here. Throws std::runtime_error for a faulty text.
  void ReplaceRemoteSettings(std::string_view jsonText);

 private:
  class Operations;

  ServiceOptions _options;
  std::unique_ptr<Operations> _operations;
};

}  // namespace backend
