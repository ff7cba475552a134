// starhand-server's HTTP on loopback as the standard has it: what a request may hold, the methods of each
// path, the validators of files, HTTP/1.0's keep-alive and interim answers, and a parser whose answer does not
// depend on how the bytes arrive.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <thread>

#include "support/files.h"
#include "support/raw_connection.h"
#include "support/server_process.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using tests::HeaderValue;
using tests::RawConnection;

// It ends its own line, so that a format string puts it straight after the request line and adds
// one more CRLF to close the head.
constexpr std::string_view HostLine = "Host: 127.0.0.1\r\n";

// Every answer carries the time at which it was made, in the one form that HTTP/1.1 sends.
void ExpectDated(const RawConnection::Answer& answer) {
  // HeaderValue gives an empty string for a header that is not there, which strptime then fails to
  // match.
  const std::string date = HeaderValue(answer, "Date");
  std::tm parts{};
  const char* end = strptime(date.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
  // strptime gives null on a mismatch, or else where it stopped, so a date with anything after GMT
  // fails as well. The assertion leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(end && *end == '\0') << "Date: " << date;
  // timegm reads the parts as UTC, where mktime would shift them by the zone of the machine that
  // runs the test. A minute either way allows for a slow run.
  EXPECT_LT(std::abs(std::difftime(timegm(&parts), std::time(nullptr))), 60) << date;
}

TEST(ServerProtocolTest, RefusesControlBytesAndAMissingOrDoubledHost) {
  const tests::ScratchFolder folder;
  folder.Write("xpromo/a.json", "a");
  const tests::ServerProcess server(folder.Path());
  // The headers come with their own line ends, so that a case can leave out Host, double it or
  // break a line's content while the rest of the request stays well formed.
  const auto get = [](std::string_view target, std::string_view headers) {
    return fmt::format("GET {} HTTP/1.1\r\n{}\r\n", target, headers);
  };
  const std::string host(HostLine);
  // The two cases with a zero byte give their length, since a string made from a plain literal
  // would stop at that byte. The target is 14 bytes of path, 4 of query, the zero and the b, which
  // makes 20; the header is 13 with its CRLF.
  const std::string cases[] = {
      get("/xpromo/a.json?x=a\rb", host),
      get(std::string("/xpromo/a.json?x=a\0b", 20), host),
      get("/xpromo/a.json?x=\x01", host),
      get("/xpromo/a.json\t", host),
      get("/xpromo/a.json", host + "X-Note: a\rb\r\n"),
      get("/xpromo/a.json", host + std::string("X-Note: a\0b\r\n", 13)),
      get("/xpromo/a.json", host + "X-Note: a\x1b[2J\r\n"),
      get("/xpromo/a.json", host + "X-Note: a\x7f\r\n"),
      get("/xpromo/a.json", ""),
      get("/xpromo/a.json", host + host),
      get("/xpromo/a.json", "Host: player@127.0.0.1\r\n"),
      get("ftp://127.0.0.1/xpromo/a.json", host),
      get("http:///xpromo/a.json", host),
  };
  for (const std::string& request : cases) {
    // PrintToString escapes the control bytes, which would otherwise go raw to the terminal that
    // shows a failure.
    SCOPED_TRACE(testing::PrintToString(request));
    RawConnection connection(server.Port());
    connection.Send(request);
    const auto answer = connection.Read();
    EXPECT_EQ(answer.Status, 400);
    ExpectDated(answer);
    // The refusal must also end the connection, so that nothing behind a malformed request is read
    // as the next one. Hence a new connection for each case.
    EXPECT_TRUE(connection.AwaitClose(2s));
  }
}

TEST(ServerProtocolTest, TakesTargetsInAbsoluteFormAndWhatHeadersMayHold) {
  const tests::ScratchFolder folder;
  folder.Write("xpromo/a.json", "a");
  const tests::ServerProcess server(folder.Path());
  // The host named in an absolute target need not match the Host line, the scheme may be in
  // capitals, and %61 is the a of a.json. Tabs and bytes above 0x7f may stand in a header's value.
  // HTTP/1.0 may leave Host out, which the test above has refused for HTTP/1.1.
  const std::string cases[] = {
      fmt::format("GET http://play.example.org/xpromo/a.json HTTP/1.1\r\n{}\r\n", HostLine),
      fmt::format("GET HTTPS://Play.Example.org:443/xpromo/%61.json?at=1 HTTP/1.1\r\n{}\r\n", HostLine),
      fmt::format("GET /xpromo/a.json HTTP/1.1\r\n{}X-Note: a\tb \xc3\xa9\r\n\r\n", HostLine),
      "GET /xpromo/a.json HTTP/1.1\r\nHost: [::1]:8470\r\n\r\n",
      "GET /xpromo/a.json HTTP/1.0\r\n\r\n",
  };
  for (const std::string& request : cases) {
    SCOPED_TRACE(testing::PrintToString(request));
    RawConnection connection(server.Port());
    connection.Send(request);
    const auto answer = connection.Read();
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body, "a");
  }
}

TEST(ServerProtocolTest, AnswersEachMethodAsItsPathTakesIt) {
  const tests::ScratchFolder folder;
  folder.Write("xpromo/a.json", "[1, 2, 3]");
  const tests::ServerProcess server(folder.Path());
  struct Case {
    std::string Method;
    std::string Target;
    int Status;
    std::string Allow;
  };
  // Allow follows the path: files take GET and HEAD, operations take POST, and a target that is no
  // path lists all three. A method that the server does not know is 501 whatever the path, and has
  // no Allow.
  const Case cases[] = {
      {"OPTIONS", "/xpromo/a.json", 405, "GET, HEAD"},
      {"OPTIONS", "*", 405, "GET, HEAD, POST"},
      {"POST", "/xpromo/a.json", 405, "GET, HEAD"},
      {"PUT", "/api/LoginWithCustomId", 405, "POST"},
      {"GET", "/api/GetRemoteSettings", 405, "POST"},
      {"HEAD", "/api/GetRemoteSettings", 405, "POST"},
      {"DELETE", "/xpromo/a.json", 405, "GET, HEAD"},
      {"CONNECT", "127.0.0.1:443", 405, "GET, HEAD, POST"},
      {"BREW", "/xpromo/a.json", 501, ""},
      // Methods are told apart by case.
      {"get", "/xpromo/a.json", 501, ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.Method + " " + one.Target);
    RawConnection connection(server.Port());
    // The doubled braces come out as the two bytes that Content-Length announces, sent with every
    // method alike.
    connection.Send(fmt::format("{} {} HTTP/1.1\r\n{}Content-Length: 2\r\n\r\n{{}}", one.Method, one.Target, HostLine));
    const auto answer = connection.Read();
    EXPECT_EQ(answer.Status, one.Status);
    EXPECT_EQ(HeaderValue(answer, "Allow"), one.Allow);
    ExpectDated(answer);
  }

  // A HEAD is answered with the head of the GET, and no body before the next answer.
  RawConnection connection(server.Port());
  const auto request = [](std::string_view method, std::string_view path) {
    return fmt::format("{} {} HTTP/1.1\r\n{}\r\n", method, path, HostLine);
  };
  // All five go out at once on one connection, so the answers must come back in this order, and a
  // stray byte after any of them would spoil the next.
  connection.Send(request("GET", "/xpromo/a.json") + request("HEAD", "/xpromo/a.json") +
                  request("HEAD", "/xpromo/none.json") + request("GET", "/xpromo/none.json") +
                  request("GET", "/xpromo/a.json"));
  const auto got = connection.Read();
  // A HEAD's answer announces the length of a body that does not follow. Reading it as a whole
  // answer would wait for those bytes or take them from the answer behind it.
  const auto head = connection.ReadHead();
  EXPECT_EQ(head.Status, 200);
  for (const char* name : {"Content-Length", "Content-Type", "ETag", "Last-Modified", "Accept-Ranges"})
    EXPECT_EQ(HeaderValue(head, name), HeaderValue(got, name)) << name;
  const auto missingHead = connection.ReadHead();
  const auto missing = connection.Read();
  EXPECT_EQ(missingHead.Status, 404);
  EXPECT_EQ(HeaderValue(missingHead, "Content-Length"), HeaderValue(missing, "Content-Length"));
  // The last answer arrives whole only if neither HEAD was followed by a body.
  EXPECT_EQ(connection.Read().Body, "[1, 2, 3]");
}

TEST(ServerProtocolTest, ServesARangeOnlyOfTheVersionThatItNames) {
  const tests::ScratchFolder folder;
  const auto path = folder.Write("xpromo/game/video/clip.mp4", "0123456789");
  const tests::ServerProcess server(folder.Path());
  RawConnection connection(server.Port());
  // Each answer is read to its end before the next request, so that one connection serves every
  // case.
  const auto get = [&](std::string_view headers) {
    connection.Send(fmt::format("GET /xpromo/game/video/clip.mp4 HTTP/1.1\r\n{}{}\r\n", HostLine, headers));
    return connection.Read();
  };
  const auto whole = get("");
  const std::string tag = HeaderValue(whole, "ETag"), modified = HeaderValue(whole, "Last-Modified");
  // The tag must be a strong one, without W/ before the quote, because If-Range takes no weak tag;
  // a case below puts W/ before this same tag and gets the whole file.
  ASSERT_TRUE(tag.starts_with('"') && tag.ends_with('"')) << tag;
  ASSERT_FALSE(modified.empty());

  struct Case {
    std::string Headers;
    int Status;
    std::string Body;
  };
  // Both ends of a range count, so bytes 2-4 of the ten digits are 234. A validator that does not
  // match gives the whole file with 200 instead of an error, and If-Range without a Range changes
  // nothing.
  const Case cases[] = {
      {fmt::format("Range: bytes=2-4\r\nIf-Range: {}\r\n", tag), 206, "234"},
      {fmt::format("Range: bytes=2-4\r\nIf-Range: {}\r\n", modified), 206, "234"},
      {"Range: bytes=2-4\r\nIf-Range: \"an-older-one\"\r\n", 200, "0123456789"},
      {fmt::format("Range: bytes=2-4\r\nIf-Range: W/{}\r\n", tag), 200, "0123456789"},
      {"Range: bytes=2-4\r\nIf-Range: Thu, 01 Jan 2026 00:00:00 GMT\r\n", 200, "0123456789"},
      {fmt::format("If-Range: {}\r\n", tag), 200, "0123456789"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.Headers);
    const auto answer = get(one.Headers);
    EXPECT_EQ(answer.Status, one.Status);
    EXPECT_EQ(answer.Body, one.Body);
    EXPECT_EQ(HeaderValue(answer, "ETag"), tag);
  }

  // A new version of the same length: a client resuming the old one must not splice the two.
  folder.Write("xpromo/game/video/clip.mp4", "abcdefghij");
  // Last-Modified counts whole seconds, so a file rewritten within the same second could keep its
  // old date. An hour's step makes the two versions differ for certain.
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::hours(1));
  // Answered with 206, this would give cde to a client that holds 01 of the old file.
  const auto renewed = get(fmt::format("Range: bytes=2-4\r\nIf-Range: {}\r\n", tag));
  EXPECT_EQ(renewed.Status, 200);
  EXPECT_EQ(renewed.Body, "abcdefghij");
  EXPECT_NE(HeaderValue(renewed, "ETag"), tag);
  EXPECT_NE(HeaderValue(renewed, "Last-Modified"), modified);
}

TEST(ServerProtocolTest, KeepsAnHttp10ConnectionOnlyWhenBothSidesSaySo) {
  const tests::ScratchFolder folder;
  folder.Write("xpromo/a.json", "a");
  const tests::ServerProcess server(folder.Path());
  struct Case {
    std::string Version;
    std::string Headers;
    std::string Answered;
    bool Kept;
    // Has a default, so that the cases without a body can leave it out.
    std::string Body = {};
  };
  // HTTP/1.1 keeps a connection unless told otherwise, and the answer then has no Connection
  // header. HTTP/1.0 closes unless asked to keep it, and the answer must say that it agrees.
  const Case cases[] = {
      {"HTTP/1.0", "Connection: keep-alive\r\n", "keep-alive", true},
      {"HTTP/1.0", "", "close", false},
      {"HTTP/1.1", "", "", true},
      {"HTTP/1.1", "Connection: close\r\n", "close", false},
      // An HTTP/1.0 proxy in between may not know chunks, and take what follows the first for another request.
      {"HTTP/1.0", "Connection: keep-alive\r\nTransfer-Encoding: chunked\r\n", "close", false, "0\r\n\r\n"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.Version + " " + one.Headers);
    RawConnection connection(server.Port());
    const std::string request =
        fmt::format("GET /xpromo/a.json {}\r\n{}{}\r\n{}", one.Version, HostLine, one.Headers, one.Body);
    connection.Send(request);
    const auto answer = connection.Read();
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(HeaderValue(answer, "Connection"), one.Answered);
    ExpectDated(answer);
    // A kept connection has to stay open for the whole 200 ms, and then serve the same request
    // once more.
    EXPECT_EQ(connection.AwaitClose(200ms), !one.Kept);
    if (!one.Kept) continue;
    connection.Send(request);
    EXPECT_EQ(connection.Read().Body, "a");
  }
}

TEST(ServerProtocolTest, InvitesTheBodyOnlyFromAnHttp11Client) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  for (const char* version : {"HTTP/1.1", "HTTP/1.0"}) {
    SCOPED_TRACE(version);
    RawConnection connection(server.Port());
    connection.Send(fmt::format("POST /api/GetRemoteSettings {}\r\n{}Expect: 100-continue\r\nContent-Length: 2\r\n\r\n",
                                version, HostLine));
    const auto interim = connection.Read(500ms);
    // Status 0 means that nothing came within the 500 ms. HTTP/1.0 has no interim answers, and
    // such a client would take a 100 for the final one.
    EXPECT_EQ(interim.Status, std::string_view(version) == "HTTP/1.1" ? 100 : 0);
    connection.Send("{}");
    const auto answer = connection.Read();
    // No ticket was sent, so 401 is the final answer for both versions, and it comes once the body
    // is in.
    EXPECT_EQ(answer.Status, 401);
    ExpectDated(answer);
  }
}

// The bound on a chunk's size line holds for the line whether it comes in one read or a few bytes at a time.
TEST(ServerProtocolTest, AnswersAChunkedBodyAlikeHoweverItsBytesArrive) {
  const tests::ScratchFolder folder;
  const tests::ServerProcess server(folder.Path());
  // Pads the size line with a chunk extension, which leaves the chunk's size at 2. For 1,024 that
  // is 6 bytes of size and name, 1,017 of padding and the CR. lineBytes must be at least 7, or the
  // unsigned subtraction wraps.
  const auto request = [](std::size_t lineBytes) {
    const std::string size = "2;pad=";
    return fmt::format(
        "POST /api/GetRemoteSettings HTTP/1.1\r\n{}Transfer-Encoding: chunked\r\n\r\n{}{}\r\n{{}}\r\n0\r\n\r\n",
        HostLine, size, std::string(lineBytes - size.size() - 1, 'x'));
  };
  // The line's bytes with its CR: 1,024 are taken, one more is not.
  const std::pair<std::size_t, int> cases[] = {{1024, 401}, {1025, 400}, {1100, 400}};
  for (const auto& [lineBytes, status] : cases) {
    SCOPED_TRACE(lineBytes);
    RawConnection whole(server.Port());
    whole.Send(request(lineBytes));
    EXPECT_EQ(whole.Read().Status, status);

    RawConnection trickled(server.Port());
    const std::string bytes = request(lineBytes);
    // The head is 85 bytes, so the first piece ends 15 bytes into the size line and the rest of
    // the line is spread over later ones. The pause keeps the pieces from reaching the server as
    // one read.
    for (std::size_t at = 0; at < bytes.size(); at += 100) {
      trickled.Send(std::string_view(bytes).substr(at, 100));
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(trickled.Read().Status, status);
  }
}

}  // namespace
}  // namespace backend
