#include "server/http_message.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace backend::http {
namespace {

constexpr std::size_t MaxChunkLineBytes = 1024;
constexpr std::uint64_t Unreadable = UINT64_MAX;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

// Whole digits only; Unreadable for anything else, and for a number too large to matter.
std::uint64_t Number(std::string_view digits, int base = 10) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return digits.empty() || error != std::errc() || end != digits.data() + digits.size() ? Unreadable : value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A broken escape stays as it stands; the backend refuses what it does not know.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 2 < text.size() && HexDigit(text[at + 1]) >= 0 && HexDigit(text[at + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(text[at + 1]) * 16 + HexDigit(text[at + 2]));
      at += 2;
    } else {
      decoded += text[at];
    }
  }
  return decoded;
}

bool HasToken(std::string_view list, std::string_view token) {
  std::size_t at = 0;
  while (at <= list.size()) {
    const auto comma = std::min(list.find(',', at), list.size());
    if (Lower(Trim(list.substr(at, comma - at))) == token) return true;
    at = comma + 1;
  }
  return false;
}

std::vector<std::string_view> Lines(std::string_view head) {
  std::vector<std::string_view> lines;
  while (!head.empty()) {
    const auto end = head.find('\n');
    std::string_view line = head.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    head.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// What the header lines said of the connection and the body's framing.
struct Seen {
  bool TransferEncoding = false;
  bool Close = false;
  bool KeepAlive = false;
  int Hosts = 0;
};

// A control byte, a bare CR among them; the tab alone may stand between the words of a header's value.
bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; }

// The letters of a host and its port, with a name, an IPv4 address or a bracketed IPv6 one; no user part.
bool IsHost(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) {
    return std::isalnum(c) || std::string_view("-._~!$&'()*+,;=%:[]").find(c) != std::string_view::npos;
  });
}

// The path and query of a target in absolute form, `http://HOST/PATH?QUERY`; nothing when it names another
// scheme or no host. The host is the proxy's business, not the server's.
std::optional<std::string> AbsolutePath(std::string_view target) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (target.size() < scheme.size() || Lower(target.substr(0, scheme.size())) != scheme) continue;
    const std::string_view rest = target.substr(scheme.size());
    const auto hostEnd = std::min(rest.find_first_of("/?"), rest.size());
    if (hostEnd == 0 || !IsHost(rest.substr(0, hostEnd))) return std::nullopt;
    const std::string_view path = rest.substr(hostEnd);
    return path.starts_with('/') ? std::string(path) : "/" + std::string(path);
  }
  return std::nullopt;
}

// The request line: METHOD TARGET HTTP/1.x, with single spaces. The target is a path, a URL in absolute
// form, `*` for OPTIONS, or HOST:PORT for CONNECT.
std::optional<Rejection> ParseRequestLine(std::string_view line, RequestHead& head) {
  const auto firstSpace = line.find(' ');
  const auto lastSpace = line.rfind(' ');
  if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return Rejection{400, "the request line"};
  head.Method = line.substr(0, firstSpace);
  const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
  const std::string_view version = line.substr(lastSpace + 1);
  if (!IsToken(head.Method) || target.empty() ||
      std::ranges::any_of(target, [](unsigned char c) { return c == ' ' || IsControl(c); }))
    return Rejection{400, "the request line"};
  head.OldVersion = version == "HTTP/1.0";
  if (!head.OldVersion && version != "HTTP/1.1") {
    return Rejection{version.starts_with("HTTP/") ? 505 : 400, "only HTTP/1.0 and 1.1 are spoken"};
  }
  if ((target == "*" && head.Method == "OPTIONS") || (head.Method == "CONNECT" && IsHost(target))) {
    head.Path = target;
    return std::nullopt;
  }
  std::string origin(target);
  if (!target.starts_with('/')) {
    auto path = AbsolutePath(target);
    if (!path) return Rejection{400, "the request line"};
    origin = std::move(*path);
  }
  head.Path = PercentDecoded(std::string_view(origin).substr(0, origin.find('?')));
  if (std::ranges::any_of(head.Path, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
    return Rejection{400, "the path"};
  return std::nullopt;
}

std::optional<Rejection> ParseHeader(std::string_view line, RequestHead& head, Seen& seen) {
  const auto colon = line.find(':');
  // A blank before the colon, or a line folded onto the one before, could be read otherwise by a proxy.
  if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return Rejection{400, "a header line"};
  const std::string name = Lower(line.substr(0, colon));
  const std::string_view value = Trim(line.substr(colon + 1));
  // A CR or NUL inside a value is where a proxy and the server could part ways on where the line ends.
  if (std::ranges::any_of(value, IsControl)) return Rejection{400, "a header line"};
  if (name == "host") {
    ++seen.Hosts;
    if (!IsHost(value)) return Rejection{400, "Host"};
  } else if (name == "content-length") {
    const std::uint64_t length = Number(value);
    if (length == Unreadable || (head.ContentLength && *head.ContentLength != length))
      return Rejection{400, "Content-Length"};
    head.ContentLength = length;
  } else if (name == "transfer-encoding") {
    if (seen.TransferEncoding || Lower(value) != "chunked")
      return Rejection{501, "the only transfer coding taken is chunked"};
    seen.TransferEncoding = head.Chunked = true;
  } else if (name == "connection") {
    seen.Close = seen.Close || HasToken(value, "close");
    seen.KeepAlive = seen.KeepAlive || HasToken(value, "keep-alive");
  } else if (name == "expect") {
    // An HTTP/1.0 client knows no interim answer, and sends its body anyway.
    head.ExpectsContinue = !head.OldVersion && Lower(value) == "100-continue";
  } else if (name == "authorization") {
    head.Authorization = value;
  } else if (name == "content-encoding") {
    head.ContentEncoding = Lower(value) == "identity" ? "" : Lower(value);
  } else if (name == "range") {
    // Two Range headers ask for nothing that can be served in one part.
    head.Range = head.Range.empty() ? std::string(value) : std::string("several");
  } else if (name == "if-range") {
    head.IfRange = value;
  } else if (name == "x-real-ip") {
    head.RealAddress = value;
  }
  return std::nullopt;
}

}  // namespace

std::variant<RequestHead, Rejection> ParseHead(std::string_view text) {
  if (text.size() > MaxHeadBytes) return Rejection{431, "the request's header is too large"};
  const auto lines = Lines(text);
  if (lines.empty()) return Rejection{400, "the request line"};
  if (lines.size() > MaxHeaderLines + 1) return Rejection{431, "the request has too many header lines"};
  RequestHead head;
  Seen seen;
  if (auto rejection = ParseRequestLine(lines.front(), head)) return *rejection;
  for (std::size_t at = 1; at < lines.size(); ++at) {
    if (auto rejection = ParseHeader(lines[at], head, seen)) return *rejection;
  }
  // HTTP/1.0 keeps the connection only when asked to, HTTP/1.1 unless told to close. A body in chunks from
  // HTTP/1.0 may have passed a proxy that knows no chunks and takes what follows the first for a request of its
  // own, so that connection ends with it.
  head.KeepAlive = !seen.Close && (!head.OldVersion || (seen.KeepAlive && !head.Chunked));
  if (head.Chunked && head.ContentLength) return Rejection{400, "both Content-Length and Transfer-Encoding"};
  // HTTP/1.1 has every request name its host, once.
  if (seen.Hosts > 1 || (seen.Hosts == 0 && !head.OldVersion)) return Rejection{400, "Host"};
  return head;
}

std::size_t HeadEnd(std::string_view arrived, std::size_t& scanned) {
  for (auto at = arrived.find('\n', scanned); at != std::string_view::npos; at = arrived.find('\n', at + 1)) {
    const std::size_t next = at + 1 < arrived.size() && arrived[at + 1] == '\r' ? at + 2 : at + 1;
    if (next >= arrived.size()) {
      scanned = at;
      return std::string_view::npos;
    }
    if (arrived[next] == '\n') return next + 1;
  }
  scanned = arrived.size();
  return std::string_view::npos;
}

BodyReader::BodyReader(const RequestHead& head, std::size_t maxBytes)
    : _step(head.Chunked ? Step::ChunkSize : Step::Length),
      _maxBytes(maxBytes),
      _left(head.ContentLength.value_or(0)) {}

std::variant<BodyReader::Progress, Rejection> BodyReader::Take(std::string_view arrived, std::size_t& at) {
  const auto line = [&]() -> std::optional<std::string_view> {
    const auto end = arrived.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view text = arrived.substr(at, end - at);
    if (text.ends_with('\r')) text.remove_suffix(1);
    at = end + 1;
    return text;
  };
  while (true) {
    const std::size_t available = arrived.size() - at;
    switch (_step) {
      case Step::Length:
        if (_left > _maxBytes - _taken) return Rejection{413, "the body is too large"};
        if (!TakeData(arrived, at)) return Progress::More;
        _step = Step::Done;
        break;
      case Step::ChunkSize: {
        // The bound is on the bytes before the line's LF, whether the LF has arrived or not.
        const std::size_t start = at;
        const auto text = line();
        if (!text) {
          if (available > MaxChunkLineBytes) return Rejection{400, "a chunk's size"};
          return Progress::More;
        }
        if (at - start - 1 > MaxChunkLineBytes) return Rejection{400, "a chunk's size"};
        _left = Number(Trim(text->substr(0, text->find(';'))), 16);
        if (_left == Unreadable) return Rejection{400, "a chunk's size"};
        if (_left > _maxBytes - _taken) return Rejection{413, "the body is too large"};
        _step = _left == 0 ? Step::Trailers : Step::ChunkData;
        break;
      }
      case Step::ChunkData:
        if (!TakeData(arrived, at)) return Progress::More;
        _step = Step::ChunkEnd;
        break;
      case Step::ChunkEnd: {
        if (available < 2 && arrived.substr(at) != "\n") return Progress::More;
        const auto text = line();
        if (!text || !text->empty()) return Rejection{400, "a chunk's end"};
        _step = Step::ChunkSize;
        break;
      }
      case Step::Trailers: {
        const std::size_t start = at;
        const auto text = line();
        if (!text) {
          if (_trailerBytes + available > MaxHeadBytes) return Rejection{431, "the trailer is too large"};
          return Progress::More;
        }
        _trailerBytes += at - start;
        if (_trailerBytes > MaxHeadBytes) return Rejection{431, "the trailer is too large"};
        if (text->empty()) _step = Step::Done;
        break;
      }
      case Step::Done: return Progress::Done;
    }
  }
}

bool BodyReader::TakeData(std::string_view arrived, std::size_t& at) {
  const std::size_t taken = std::min(_left, arrived.size() - at);
  _body.append(arrived.substr(at, taken));
  at += taken;
  _taken += taken;
  _left -= taken;
  return _left == 0;
}

std::variant<std::string, Rejection> Decode(std::string_view encoding, std::string_view body, std::size_t maxBytes) {
  if (encoding != "gzip" && encoding != "x-gzip" && encoding != "deflate")
    return Rejection{415, "the only content codings taken are gzip and deflate"};
  z_stream stream{};
  // 32 more than the window's bits reads both gzip's and zlib's wrapping.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return Rejection{500, "cannot decompress"};
  std::string decoded;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  int status = Z_OK;
  while (status == Z_OK) {
    char buffer[16384];
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    decoded.append(buffer, sizeof buffer - stream.avail_out);
    if (decoded.size() > maxBytes) status = Z_MEM_ERROR;
  }
  inflateEnd(&stream);
  if (decoded.size() > maxBytes) return Rejection{413, "the body is too large"};
  if (status != Z_STREAM_END) return Rejection{400, "the compressed body is damaged"};
  return decoded;
}

RangeChoice ChooseRange(std::string_view header, std::uint64_t size) {
  using Kind = RangeChoice::Kind;
  constexpr std::string_view Unit = "bytes=";
  if (header.size() <= Unit.size() || Lower(header.substr(0, Unit.size())) != Unit) return {};
  const std::string_view spec = Trim(header.substr(Unit.size()));
  const auto dash = spec.find('-');
  if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) return {};
  const std::string_view from = Trim(spec.substr(0, dash)), to = Trim(spec.substr(dash + 1));
  const auto isNumber = [](std::string_view text) { return text.find_first_not_of("0123456789") == text.npos; };
  if (from.empty() && to.empty()) return {};
  if (!isNumber(from) || !isNumber(to)) return {};
  // Numbers too long to read stand for a place beyond any file.
  if (from.empty()) {
    // The last bytes.
    const std::uint64_t count = Number(to);
    if (count == 0 || size == 0) return {Kind::Unsatisfiable};
    const std::uint64_t length = std::min(count, size);
    return {Kind::Part, size - length, length};
  }
  const std::uint64_t first = Number(from);
  const std::uint64_t last = to.empty() ? size - 1 : Number(to);
  if (last < first && !to.empty()) return {};
  if (first >= size) return {Kind::Unsatisfiable};
  return {Kind::Part, first, std::min(last, size - 1) - first + 1};
}

Validator FileValidator(std::uint64_t size, std::int64_t modifiedSeconds, long modifiedNanoseconds) {
  constexpr std::int64_t NanosecondsASecond = 1'000'000'000;
  const auto modified = static_cast<std::uint64_t>(modifiedSeconds * NanosecondsASecond + modifiedNanoseconds);
  return {.ETag = fmt::format("\"{:x}-{:x}\"", modified, size),
          .LastModified = HttpDate(static_cast<std::time_t>(modifiedSeconds))};
}

bool RangeHolds(std::string_view ifRange, const Validator* validator) {
  if (ifRange.empty()) return true;
  // A weak tag never names one version's bytes.
  if (!validator || ifRange.starts_with("W/")) return false;
  // A client sends a date only when the answer's Date showed the file a second older, so that the date
  // names one version.
  return ifRange == (ifRange.starts_with('"') ? validator->ETag : validator->LastModified);
}

std::string HttpDate(std::time_t when) {
  constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm parts{};
  gmtime_r(&when, &parts);
  return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", Days[parts.tm_wday], parts.tm_mday, Months[parts.tm_mon],
                     parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

Persistence PersistenceOf(const RequestHead& head) {
  if (!head.KeepAlive) return Persistence::Close;
  return head.OldVersion ? Persistence::KeepAndSay : Persistence::Keep;
}

std::string AnswerHead(int status, std::string_view contentType, std::uint64_t length, Persistence persistence,
                       std::string_view extra) {
  constexpr std::pair<int, const char*> Reasons[] = {
      {200, "OK"},
      {206, "Partial Content"},
      {400, "Bad Request"},
      {401, "Unauthorized"},
      {403, "Forbidden"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {408, "Request Timeout"},
      {409, "Conflict"},
      {413, "Content Too Large"},
      {415, "Unsupported Media Type"},
      {416, "Range Not Satisfiable"},
      {429, "Too Many Requests"},
      {431, "Request Header Fields Too Large"},
      {500, "Internal Server Error"},
      {501, "Not Implemented"},
      {503, "Service Unavailable"},
      {505, "HTTP Version Not Supported"},
  };
  const auto* reason = std::ranges::find(Reasons, status, &std::pair<int, const char*>::first);
  std::string_view connection;
  if (persistence == Persistence::Close) connection = "Connection: close\r\n";
  if (persistence == Persistence::KeepAndSay) connection = "Connection: keep-alive\r\n";
  return fmt::format("HTTP/1.1 {} {}\r\nDate: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}{}\r\n", status,
                     reason == std::end(Reasons) ? "Status" : reason->second, HttpDate(std::time(nullptr)), contentType,
                     length, connection, extra);
}

}  // namespace backend::http
