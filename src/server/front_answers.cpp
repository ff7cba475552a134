#include "server/front_answers.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backend/protocol/refusal.h"

namespace backend::front {
namespace {

// The head of a GET's answer, and the part of the `size` bytes that follows it.
struct Part {
  std::string Head;
  std::uint64_t First = 0;
  std::uint64_t Length = 0;
};

Part InRange(const http::RequestHead& head, std::string_view type, std::uint64_t size) {
  using Kind = http::RangeChoice::Kind;
  const bool close = !head.KeepAlive;
  const http::RangeChoice range = http::ChooseRange(head.Range, size);
  if (range.Of == Kind::Unsatisfiable)
    return {http::AnswerHead(416, type, 0, close, fmt::format("Content-Range: bytes */{}\r\n", size))};
  if (range.Of == Kind::Whole) return {http::AnswerHead(200, type, size, close, "Accept-Ranges: bytes\r\n"), 0, size};
  const std::string extra = fmt::format("Accept-Ranges: bytes\r\nContent-Range: bytes {}-{}/{}\r\n", range.First,
                                        range.First + range.Length - 1, size);
  return {http::AnswerHead(206, type, range.Length, close, extra), range.First, range.Length};
}

}  // namespace

void CloseFile(Answer& answer) {
  if (answer.File >= 0) close(answer.File);
  answer.File = -1;
}

Answer Whole(const Response& response, bool close, std::string_view extra) {
  return {.Bytes = http::AnswerHead(response.Status, response.ContentType, response.Body.size(), close, extra) +
                   response.Body,
          .Close = close};
}

Answer Refused(const http::Rejection& rejection) {
  ErrorCode code = ErrorCode::InvalidRequest;
  if (rejection.Status == 413 || rejection.Status == 431) code = ErrorCode::TooLarge;
  if (rejection.Status == 503) code = ErrorCode::Busy;
  Response response = Refusal(code, rejection.Message).ToResponse();
  response.Status = rejection.Status;
  return Whole(response, true);
}

Answer ServeGet(const Service& service, const http::RequestHead& head) {
  if (const auto file = service.FindFile(head.Path)) {
    const int descriptor = open(file->Path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat facts {};
    if (descriptor >= 0 && fstat(descriptor, &facts) == 0) {
      Part part = InRange(head, file->ContentType, facts.st_size);
      Answer answer{.Bytes = std::move(part.Head), .File = descriptor, .Close = !head.KeepAlive};
      answer.FileAt = static_cast<off_t>(part.First);
      answer.FileLeft = part.Length;
      return answer;
    }
    if (descriptor >= 0) close(descriptor);
  }
  const Response response = service.Get(head.Path);
  if (response.Status != 200) return Whole(response, !head.KeepAlive);
  const Part part = InRange(head, response.ContentType, response.Body.size());
  return {.Bytes = part.Head + response.Body.substr(part.First, part.Length), .Close = !head.KeepAlive};
}

}  // namespace backend::front
