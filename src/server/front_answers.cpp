/*
 * Builds the answer to a GET or HEAD, and the refusals. A file that the service finds is opened
 * and its descriptor put in the answer; any other path is asked of the service, whose body goes
 * into memory behind the head. Both ways use InRange to choose between 200, 206 and 416. A HEAD
 * first gets the GET's answer, which Headed then cuts down.
 */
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

// `validator` is null for an answer that has none, where an If-Range can name no version.
Part InRange(const http::RequestHead& head, std::string_view type, std::uint64_t size,
             const http::Validator* validator) {
  using Kind = http::RangeChoice::Kind;
  const auto persistence = http::PersistenceOf(head);
  // When If-Range does not hold, the Range is ignored, so that a client does not join parts of two
  // versions.
  const http::RangeChoice range =
      http::RangeHolds(head.IfRange, validator) ? http::ChooseRange(head.Range, size) : http::RangeChoice{};
  const std::string validators =
      validator ? fmt::format("ETag: {}\r\nLast-Modified: {}\r\n", validator->ETag, validator->LastModified) : "";
  if (range.Of == Kind::Unsatisfiable) {
    return {
        http::AnswerHead(416, type, 0, persistence, fmt::format("{}Content-Range: bytes */{}\r\n", validators, size))};
  }
  if (range.Of == Kind::Whole)
    return {http::AnswerHead(200, type, size, persistence, validators + "Accept-Ranges: bytes\r\n"), 0, size};
  // The last position is inclusive: First 100 and Length 50 of 1000 bytes give "bytes
  // 100-149/1000".
  const std::string extra = fmt::format("{}Accept-Ranges: bytes\r\nContent-Range: bytes {}-{}/{}\r\n", validators,
                                        range.First, range.First + range.Length - 1, size);
  return {http::AnswerHead(206, type, range.Length, persistence, extra), range.First, range.Length};
}

// The answer to a GET, for a HEAD: the same head, and no body.
Answer Headed(Answer answer) {
  CloseFile(answer);
  answer.FileLeft = 0;
  // Keeps the blank line that ends the head, 4 bytes long, and relies on Bytes holding one.
  answer.Bytes.resize(answer.Bytes.find("\r\n\r\n") + 4);
  return answer;
}

Answer ServeFile(const Service& service, const http::RequestHead& head) {
  if (const auto file = service.FindFile(head.Path)) {
    const int descriptor = open(file->Path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat facts {};
    // Size and time are taken from the open descriptor, not from the path, so they describe the
    // very file that is sent even if another takes its name meanwhile.
    if (descriptor >= 0 && fstat(descriptor, &facts) == 0) {
      const auto validator = http::FileValidator(facts.st_size, facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec);
      Part part = InRange(head, file->ContentType, facts.st_size, &validator);
      // From here the answer owns the descriptor, also for a 416, where FileLeft is 0 and nothing
      // of the file is sent.
      Answer answer{.Bytes = std::move(part.Head), .File = descriptor, .Close = !head.KeepAlive};
      answer.FileAt = static_cast<off_t>(part.First);
      answer.FileLeft = part.Length;
      return answer;
    }
    // A file that cannot be opened or examined is treated as not found here, and the service
    // answers for the path.
    if (descriptor >= 0) close(descriptor);
  }
  const Response response = service.Get(head.Path);
  if (response.Status != 200) return Whole(response, http::PersistenceOf(head));
  const Part part = InRange(head, response.ContentType, response.Body.size(), nullptr);
  return {.Bytes = part.Head + response.Body.substr(part.First, part.Length), .Close = !head.KeepAlive};
}

}  // namespace

void CloseFile(Answer& answer) {
  if (answer.File >= 0) close(answer.File);
  // Makes a second call harmless; otherwise it could close a descriptor that has since been given
  // the same number.
  answer.File = -1;
}

Answer Whole(const Response& response, http::Persistence persistence, std::string_view extra) {
  return {.Bytes = http::AnswerHead(response.Status, response.ContentType, response.Body.size(), persistence, extra) +
                   response.Body,
          .Close = persistence == http::Persistence::Close};
}

Answer Refused(const http::Rejection& rejection) {
  ErrorCode code = ErrorCode::InvalidRequest;
  if (rejection.Status == 413 || rejection.Status == 431) code = ErrorCode::TooLarge;
  if (rejection.Status == 503) code = ErrorCode::Busy;
  Response response = Refusal(code, rejection.Message).ToResponse();
  // The code is coarser than the status: 413 and 431 both become TooLarge, so the rejection's own
  // status is put back.
  response.Status = rejection.Status;
  const std::string allow = rejection.Allow.empty() ? "" : fmt::format("Allow: {}\r\n", rejection.Allow);
  return Whole(response, http::Persistence::Close, allow);
}

Answer ServeGet(const Service& service, const http::RequestHead& head) {
  Answer answer = ServeFile(service, head);
  if (head.Method == "HEAD") return Headed(std::move(answer));
  return answer;
}

}  // namespace backend::front
