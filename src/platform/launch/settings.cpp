/*
 * Reads settings.json into AppSettings and checks it member by member. Two tables map member names
 * to fields: one for addresses, which are checked and trimmed, one for identifiers, which are
 * taken as they are. A complaint leaves as an exception, which ReadFile rethrows with the file's
 * path in front.
 */
#include "platform/launch/settings.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/net/url.h"

namespace platform {
namespace {

using TextFields = std::map<std::string_view, std::string AppSettings::*>;

const TextFields Addresses = {
    {"Server", &AppSettings::Server},           {"SocialGraphUrl", &AppSettings::SocialGraphUrl},
    {"SiteUrl", &AppSettings::SiteUrl},         {"StoreUrl", &AppSettings::StoreUrl},
    {"FacebookUrl", &AppSettings::FacebookUrl}, {"InstagramUrl", &AppSettings::InstagramUrl},
    {"TwitterUrl", &AppSettings::TwitterUrl},   {"YoutubeUrl", &AppSettings::YoutubeUrl},
};

const TextFields Identifiers = {
    {"StoreId", &AppSettings::StoreId},
    {"DevelopmentTitleId", &AppSettings::DevelopmentTitleId},
    {"ProductionTitleId", &AppSettings::ProductionTitleId},
    {"AttributionKey", &AppSettings::AttributionKey},
};

void Require(bool holds, std::string_view name, std::string_view complaint) {
  if (!holds) throw std::runtime_error(fmt::format("{} {}", name, complaint));
}

std::string CheckedAddress(std::string_view name, std::string address) {
  Require(address.empty() || IsWebUrl(address), name, "must be an address that starts with http:// or https://");
  while (address.ends_with('/')) address.pop_back();
  return address;
}

void ReadMember(AppSettings& settings, const std::string& name, const nlohmann::json& value) {
  if (name == "PlatformSignIn") {
    Require(value.is_boolean(), name, "must be true or false");
    settings.PlatformSignIn = value.get<bool>();
    return;
  }
  // Checked before the type, so that a misspelt name is reported as such and at() below cannot
  // miss.
  Require(Addresses.contains(name) || Identifiers.contains(name), name, "is not a setting");
  Require(value.is_string(), name, "must be a text in quotes");
  if (Addresses.contains(name)) {
    settings.*Addresses.at(name) = CheckedAddress(name, value.get<std::string>());
  } else {
    settings.*Identifiers.at(name) = value.get<std::string>();
  }
}

// The try covers the whole body, so errors of the JSON parser get the same wrapping as failed
// checks.
AppSettings ReadFile(const std::filesystem::path& file) try {
  std::ifstream in(file);
  Require(in.is_open(), "the file", "cannot be read");
  const auto members = nlohmann::json::parse(in);
  Require(members.is_object(), "the file", "must hold one JSON object");
  AppSettings settings;
  for (const auto& member : members.items()) ReadMember(settings, member.key(), member.value());
  return settings;
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("faulty settings in {}: {}", file.string(), error.what()));
}

}  // namespace

AppSettings AppSettings::Load(const std::filesystem::path& file, const std::string& server) {
  std::error_code ignored;
  // A path that cannot be examined counts as absent, as does an empty one, and gives the defaults.
  AppSettings settings = std::filesystem::exists(file, ignored) ? ReadFile(file) : AppSettings();
  // Applied after the file is read, so a faulty file still fails even when its server would be
  // replaced.
  if (!server.empty()) settings.Server = CheckedAddress("--server", server);
  return settings;
}

}  // namespace platform
