// Stands between the game and a backend of its own, and spoils the requests that a test picks.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace tests {

enum class Fault { HangsUp, Stalls, Rubbish, WrongTypes };

class FaultyServer {
 public:
  // The backend's clock stands at `now`.
  FaultyServer(const std::filesystem::path& dataFolder, std::chrono::sys_seconds now);
  ~FaultyServer();

  const std::string& Url() const { return _url; }
  // From now on, for each request whose operation or body holds `word`. An empty word spoils nothing.
  void Spoil(std::string word, Fault fault);
  // The same, answering them with that body.
  void Answer(std::string word, std::string body);

 private:
  struct Parts;

  void Arm(std::string word, Fault fault, std::string body);

  std::unique_ptr<Parts> _parts;
  std::string _url;
};

}  // namespace tests
