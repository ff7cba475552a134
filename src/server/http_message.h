// The pieces of HTTP/1.1 that the front speaks: a request's head and body read within fixed limits, the one
// byte range it answers, and the head of an answer. Nothing here touches a socket. Every limit is in
// docs/server.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace backend::http {

// The head of a request, its request line and header lines up to the empty line.
inline constexpr std::size_t MaxHeadBytes = 16 * 1024;
inline constexpr std::size_t MaxHeaderLines = 100;

// Why a request is turned away before it reaches the backend. The connection closes after the answer.
struct Rejection {
  int Status;
  std::string Message;
  std::string Allow = {};  // for 405, the methods that the path takes
};

struct RequestHead {
  std::string Method;
  // Percent-decoded, without the query or, for a target in absolute form, the scheme and host; `*` for the
  // server as a whole, and the authority itself for CONNECT.
  std::string Path;
  bool KeepAlive = true;
  bool OldVersion = false;  // HTTP/1.0, which keeps a connection only when both sides say so
  std::optional<std::size_t> ContentLength;
  bool Chunked = false;
  bool ExpectsContinue = false;
  std::string Authorization;
  std::string ContentEncoding;  // lower case; empty for none
  std::string Range;
  std::string IfRange;
  std::string RealAddress;  // X-Real-IP, as a proxy in front sets it
};

// `head` runs up to and including the empty line.
std::variant<RequestHead, Rejection> ParseHead(std::string_view head);

// The end of a head, just past its empty line; npos while it has not all arrived. `scanned` keeps the place
// from one call to the next.
std::size_t HeadEnd(std::string_view arrived, std::size_t& scanned);

// Takes a request's body off the front of what has arrived, as it arrives, whether by its length or in chunks.
class BodyReader {
 public:
  enum class Progress { More, Done };

  BodyReader(const RequestHead& head, std::size_t maxBytes);

  // Consumes from `arrived` starting at `at`, and moves `at` past what it took: all of it while the body lasts.
  std::variant<Progress, Rejection> Take(std::string_view arrived, std::size_t& at);
  // What has been taken of the body since it was last emptied; a caller may empty it as the body arrives, and
  // the limit still counts the whole.
  std::string& Body() { return _body; }

 private:
  enum class Step { Length, ChunkSize, ChunkData, ChunkEnd, Trailers, Done };

  // Takes what has arrived of the `_left` bytes of the body, or of the chunk; true once they are all taken.
  bool TakeData(std::string_view arrived, std::size_t& at);

  Step _step;
  std::size_t _maxBytes;
  std::size_t _left = 0;  // of the body, or of the chunk
  std::size_t _trailerBytes = 0;
  std::size_t _taken = 0;  // of the body, emptied or not
  std::string _body;
};

// Undoes a Content-Encoding of gzip or deflate; a rejection when the result outgrows `maxBytes`, when the body
// is damaged, or for any other encoding.
std::variant<std::string, Rejection> Decode(std::string_view encoding, std::string_view body, std::size_t maxBytes);

// What a Range header asks of `size` bytes. Only a single byte range is served; several ranges, and any
// header that does not parse, ask for the whole.
struct RangeChoice {
  enum class Kind { Whole, Part, Unsatisfiable };
  Kind Of = Kind::Whole;
  std::uint64_t First = 0;
  std::uint64_t Length = 0;
};
RangeChoice ChooseRange(std::string_view header, std::uint64_t size);

// What tells one version of a file from the next: sent with the file, and matched against If-Range so that a
// client resuming an old version is sent the new one whole instead of a piece of it.
struct Validator {
  std::string ETag;  // strong, with its quotes
  std::string LastModified;
};
// From when the file was last written, in seconds and nanoseconds since the epoch.
Validator FileValidator(std::uint64_t size, std::int64_t modifiedSeconds, long modifiedNanoseconds);
// Whether a Range may be served: no If-Range, or one that names this version. Without a validator nothing can
// be named.
bool RangeHolds(std::string_view ifRange, const Validator* validator);

// An HTTP date, such as `Sun, 06 Nov 1994 08:49:37 GMT`.
std::string HttpDate(std::time_t when);

// What an answer does with its connection. HTTP/1.1 keeps it unless told otherwise, HTTP/1.0 only when both
// sides say so.
enum class Persistence { Keep, KeepAndSay, Close };
Persistence PersistenceOf(const RequestHead& head);

// The status line and header lines of an answer with a body of `length` bytes, dated now and ending with the
// empty line. `extra` holds further complete header lines.
std::string AnswerHead(int status, std::string_view contentType, std::uint64_t length, Persistence persistence,
                       std::string_view extra = {});

}  // namespace backend::http
