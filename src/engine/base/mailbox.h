// How services answer: never inside the call that asked, always on the main thread at the start of a frame, and only
// while the asker lives.
//
//   auto reply = engine::Mailbox::Expect(owner);             // main thread
//   worker.Run([=] { reply.Send([=] { done(result); }); });  // any thread
#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"

namespace engine {

// One expected answer. It counts as in flight until it is sent or its last copy is dropped.
class Reply {
 public:
  // Any thread; only the first call counts.
  void Send(std::function<void()> answer) const;

 private:
  friend class Mailbox;
  struct Ticket;

  std::shared_ptr<Ticket> _ticket;
};

class Mailbox {
 public:
  static Reply Expect(const Entity& owner);

  // An answer that is known already.
  static void Post(const Entity& owner, std::function<void()> answer) { Expect(owner).Send(std::move(answer)); }

  // Runs the answers sent so far, in the order they were asked for. The frame loop calls it.
  static void Deliver();

  // Blocks until nothing is in flight. A virtual clock waits here, so that a real server keeps up with it.
  static void WaitUntilIdle();
};

}  // namespace engine
