// The two ways to pay for something: diamonds, and a rewarded video. Every offer, box and deal goes through these.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace core {
class Progress;
}
namespace engine {
class Entity;
}
namespace frontend {
class ModalSetController;
}

namespace economy {

// Charges the price, counts and reports it, and marks the record for saving. False, silently, when diamonds are short.
bool SpendDiamonds(std::int64_t price);

// The same for a screen other than the store, which opens when diamonds are short.
bool PayDiamonds(std::int64_t price, bool haptics = true);

// How the videos watched for one purpose are reported and counted.
struct VideoTally {
  const char* Event;
  std::int64_t core::Progress::*Counter;
};

// Shows a video. `rewarded` runs only when it was watched to its end and `owner` is still there.
void WatchVideo(const engine::Entity& owner, VideoTally tally, std::function<void()> rewarded);

// Tells the player what their video has earned.
void ConfirmVideo(const std::string& text, frontend::ModalSetController* modals, std::function<void()> closed = {});

}  // namespace economy
