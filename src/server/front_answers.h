// The answers that the server's front sends: bytes made whole in memory, then perhaps part of a file sent from
// the disk as the client takes it, and the answers to a GET of a file or of a range of one. Nothing here touches
// a socket; an answer that holds a file owns its descriptor until CloseFile.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/service.h"
#include "server/http_message.h"

namespace backend::front {

// A worker's answer: bytes to send, then perhaps part of a file.
struct Answer {
  std::uint64_t Connection = 0;
  std::string Bytes;
  std::size_t Sent = 0;  // of the bytes
  int File = -1;
  off_t FileAt = 0;
  std::uint64_t FileLeft = 0;
  bool Close = false;
  bool TurnedAway = false;  // told to come back later, which a client may meet with asking again at once
  bool Admitted = false;    // no answer yet: the ticket was checked before the body, and the body may come
};

void CloseFile(Answer& answer);

// The whole of `response`, with `extra` header lines.
Answer Whole(const Response& response, http::Persistence persistence, std::string_view extra = {});

// The answer to a request turned away before it reaches the backend; the connection closes after it.
Answer Refused(const http::Rejection& rejection);

// A public file, or the part of it that the request's range asks for, with the validators of its version; for a
// HEAD, the same head without the body. Files are sent from the disk as the client takes them, so that no
// answer is held in memory whole.
Answer ServeGet(const Service& service, const http::RequestHead& head);

}  // namespace backend::front
