// A libFuzzer target for the reader of requests; `scripts/fuzz request` builds and runs it.
//
// The bytes are what a client sends on one connection. They are read as the server's front reads them: the
// whole at once, a byte at a time, and in pieces whose lengths the bytes themselves give. A client chooses how
// its bytes arrive, so every way must read the same requests and end alike; a difference aborts.
#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "server/http_message.h"

namespace {

using namespace backend;

// Small, so that the bounds on bodies are met often.
constexpr std::size_t MaxBodyBytes = 4096;
// The size of the file that each request's range is taken from.
constexpr std::uint64_t FileBytes = 1000;

// Everything that the front would go on with, so that two readings can be compared as text.
std::string Described(const http::RequestHead& head, const std::string& body) {
  std::string text = fmt::format(
      "{} {} keep {} old {} length {} chunked {} continue {} [{}] [{}] [{}] [{}] [{}]\n", head.Method, head.Path,
      head.KeepAlive, head.OldVersion, head.ContentLength ? std::to_string(*head.ContentLength) : "none", head.Chunked,
      head.ExpectsContinue, head.Authorization, head.ContentEncoding, head.Range, head.IfRange, head.RealAddress);
  const auto range = http::ChooseRange(head.Range, FileBytes);
  text += fmt::format("range {} {} {}\n", static_cast<int>(range.Of), range.First, range.Length);
  const auto validator = http::FileValidator(FileBytes, 1'700'000'000, 5);
  text += fmt::format("holds {}\n", http::RangeHolds(head.IfRange, &validator));
  if (!head.ContentEncoding.empty()) {
    const auto decoded = http::Decode(head.ContentEncoding, body, MaxBodyBytes);
    if (const auto* rejection = std::get_if<http::Rejection>(&decoded))
      return text + fmt::format("undecoded {} {}\n", rejection->Status, rejection->Message);
    return text + "decoded " + std::get<std::string>(decoded) + "\n";
  }
  return text + "body " + body + "\n";
}

// A connection's bytes as they arrive in `pieces`, read as the front reads them, ending at a refusal.
class Reading {
 public:
  // False once a request has been refused, after which the connection reads nothing more.
  bool Arrive(std::string_view piece) {
    if (_refused) return false;
    _arrived.append(piece);
    Advance();
    // What lies before has been read, and is forgotten as the front forgets it.
    _arrived.erase(0, _at);
    _scanned -= std::min(_scanned, _at);
    _at = 0;
    return !_refused;
  }

  std::string Outcome() const { return _read + (_refused ? "" : "open\n"); }

 private:
  void Advance() {
    while (true) {
      if (!_reading) {
        // An empty line or two may stand between requests.
        while (_at < _arrived.size() && (_arrived[_at] == '\r' || _arrived[_at] == '\n')) ++_at;
        if (_at == _arrived.size()) return;
        _reading = true;
        _scanned = _at;
      }
      if (!_head) {
        const std::size_t end = http::HeadEnd(_arrived, _scanned);
        if (end == std::string::npos) {
          if (_arrived.size() - _at > http::MaxHeadBytes) Refuse({431, "the request's header is too large"});
          return;
        }
        auto head = http::ParseHead(std::string_view(_arrived).substr(_at, end - _at));
        if (const auto* rejection = std::get_if<http::Rejection>(&head)) {
          Refuse(*rejection);
          return;
        }
        _head = std::move(std::get<http::RequestHead>(head));
        _body.emplace(*_head, MaxBodyBytes);
        _at = end;
      }
      const auto progress = _body->Take(_arrived, _at);
      if (const auto* rejection = std::get_if<http::Rejection>(&progress)) {
        Refuse(*rejection);
        return;
      }
      if (std::get<http::BodyReader::Progress>(progress) == http::BodyReader::Progress::More) return;
      _read += Described(*_head, _body->Body());
      _head.reset();
      _body.reset();
      _reading = false;
    }
  }

  void Refuse(const http::Rejection& rejection) {
    _read += fmt::format("refused {} {} [{}]\n", rejection.Status, rejection.Message, rejection.Allow);
    _refused = true;
  }

  std::string _arrived;
  std::size_t _at = 0;
  std::size_t _scanned = 0;
  bool _reading = false;
  bool _refused = false;
  std::optional<http::RequestHead> _head;
  std::optional<http::BodyReader> _body;
  std::string _read;
};

std::string ReadInPieces(std::string_view bytes, const std::vector<std::size_t>& lengths) {
  Reading reading;
  std::size_t at = 0;
  for (std::size_t piece = 0; at < bytes.size(); ++piece) {
    const std::size_t length = std::min(lengths[piece % lengths.size()], bytes.size() - at);
    if (!reading.Arrive(bytes.substr(at, length))) break;
    at += length;
  }
  return reading.Outcome();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.empty()) return 0;
  const std::string whole = ReadInPieces(bytes, {bytes.size()});
  std::vector<std::size_t> given;
  for (const unsigned char c : bytes) given.push_back(c + 1u);
  const std::pair<const char*, std::vector<std::size_t>> ways[] = {{"a byte at a time", {1}}, {"in pieces", given}};
  for (const auto& [way, lengths] : ways) {
    const std::string pieces = ReadInPieces(bytes, lengths);
    if (pieces == whole) continue;
    fmt::print(stderr, "whole:\n{}\n{}:\n{}\n", whole, way, pieces);
    std::abort();
  }
  return 0;
}
