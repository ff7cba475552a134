/*
 * Serves HTTP on a free loopback port and hands each POST below /api/ to a backend service in the
 * same process, unless its path or body contains the armed word. Spoil and Answer both go through
 * Arm, which replaces word, fault and body together under the mutex that the request handler also
 * takes. Requests are therefore answered one at a time, and a change never lands in the middle of
 * one.
 */
#include "support/faulty_server.h"

#include <httplib.h>

#include <condition_variable>

#include "backend/service.h"

namespace tests {
namespace {

// The byte 0xFF never occurs in UTF-8, so this is neither JSON nor valid text.
constexpr const char* RubbishBody = "<html>\xFF Welcome to the hotel network</html>";
constexpr const char* WrongTypesBody =
    R"({"ticket":7,"playerId":[],"userId":1,"names":[1],"data":5,"displayName":{},"accountInfo":"x","settings":3,)"
    R"("functionResult":{"level":4,"results":"none","result":"yes","segmentResults":[]}})";

}  // namespace

struct FaultyServer::Parts {
  Parts(const std::filesystem::path& folder, std::chrono::sys_seconds now)
      : Service({folder, folder, [now] { return now; }}) {}

  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(Mutex);
    if (Word.empty() || (request.path + request.body).find(Word) == std::string::npos) {
      const std::string authorization = request.get_header_value("Authorization");
      // "Bearer abc" is cut to "abc". Without a space, find gives npos, and adding 1 wraps round
      // to 0, so the whole header is passed on.
      const auto answer =
          Service.Post({request.matches[1], request.body, authorization.substr(authorization.find(' ') + 1)});
      response.status = answer.Status;
      response.body = answer.Body;
    } else if (Kind == Fault::Stalls) {
      // Waiting releases the mutex, so other requests and Arm can go on meanwhile. Any call of Arm
      // ends the wait, even one that stalls the same word again.
      Changed.wait(lock);
    } else if (Kind == Fault::HangsUp) {
      // The head promises 100 bytes, but the provider gives up before the first, which breaks off
      // the answer.
      response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
    } else {
      response.body = Body;
    }
  }

  backend::Service Service;
  httplib::Server Http;
  std::mutex Mutex;
  std::condition_variable Changed;
  std::string Word;
  std::string Body;
  Fault Kind = Fault::Rubbish;
  // Declared last so that it is destroyed, and thereby joined, first, while the server and the
  // mutex that its handlers use still exist.
  std::jthread Listener;
};

FaultyServer::FaultyServer(const std::filesystem::path& dataFolder, std::chrono::sys_seconds now)
    : _parts(std::make_unique<Parts>(dataFolder, now)) {
  _parts->Http.set_tcp_nodelay(true);
  _parts->Http.Post("/api/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    _parts->Answer(request, response);
  });
  _url = "http://127.0.0.1:" + std::to_string(_parts->Http.bind_to_any_port("127.0.0.1"));
  _parts->Listener = std::jthread([this] { _parts->Http.listen_after_bind(); });
  while (!_parts->Http.is_running()) std::this_thread::yield();
}

FaultyServer::~FaultyServer() {
  // Stalled handlers must be woken before the server stops, or the listening thread would wait for
  // them forever.
  Spoil("", Fault::Rubbish);
  _parts->Http.stop();
}

void FaultyServer::Spoil(std::string word, Fault fault) {
  Arm(std::move(word), fault, fault == Fault::WrongTypes ? WrongTypesBody : RubbishBody);
}

// Rubbish here just selects the branch that sends the stored body as it is.
void FaultyServer::Answer(std::string word, std::string body) { Arm(std::move(word), Fault::Rubbish, std::move(body)); }

void FaultyServer::Arm(std::string word, Fault fault, std::string body) {
  const std::scoped_lock lock(_parts->Mutex);
  _parts->Word = std::move(word);
  _parts->Kind = fault;
  _parts->Body = std::move(body);
  _parts->Changed.notify_all();
}

}  // namespace tests
