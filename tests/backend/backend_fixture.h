// A backend in a folder of its own, on a clock that the test moves, and short ways to talk to it.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "backend/protocol/error_code.h"
#include "backend/service.h"
#include "support/files.h"

namespace backend {

using nlohmann::json;

class BackendTest : public testing::Test {
 protected:
  BackendTest() { Restart(); }

  void Restart() {
    service.emplace(ServiceOptions{folder.Path(), folder.Path() / "xpromo", [this] { return now; }});
  }

  json Post(const std::string& operation, const json& body, const std::string& ticket = {}) {
    return json::parse(service->Post({operation, body.dump(), ticket}).Body);
  }

  ErrorCode ErrorOf(const std::string& operation, const json& body, const std::string& ticket = {}) {
    return Post(operation, body, ticket).value("errorCode", ErrorCode::None);
  }

  static json Login(const std::string& customId, bool create = true, const std::string& title = "T") {
    return {{"titleId", title}, {"customId", customId}, {"createAccount", create}};
  }

  // The ticket of a player of that name, who is made if need be.
  std::string Join(const std::string& name, const std::string& title = "T") {
    const std::string ticket = Post("LoginWithCustomId", Login("device-of-" + name, true, title)).at("ticket");
    Post("UpdateDisplayName", {{"displayName", name}}, ticket);
    return ticket;
  }

  std::string TokenOf(const std::string& name, const std::string& provider = "social") {
    return Post("SignInWithPassphrase", {{"provider", provider}, {"name", name}, {"passphrase", "correct horse"}})
        .at("token");
  }

  tests::ScratchFolder folder;
  // The bomber's day.
  std::chrono::sys_seconds now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 13) + std::chrono::hours(12);
  std::optional<Service> service;
};

}  // namespace backend
