// The source of rewarded videos. On the desktop it plays a short bundled clip over the whole screen; the reward is
// validated when the clip was watched to its end. Game code goes through MonetizationController.
//
// A video has to be loaded before it can be shown, and is used up by showing it. Notices never arrive inside the call
// that caused them.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace online {

// What the player has said about their data. An empty answer was not stated.
struct VideoConsent {
  std::optional<bool> SubjectToPrivacyRegulation;
  std::optional<bool> ConsentGiven;
  std::optional<bool> AgeRestricted;

  friend bool operator==(const VideoConsent&, const VideoConsent&) = default;
};

class RewardedVideoService : public engine::Component {
 public:
  void Initialise(const VideoConsent& consent) { Consent = consent; }
  bool IsInitialised() const { return Consent.has_value(); }

  void Load(const std::string& placement);
  bool IsReady(const std::string& placement) const { return !_screen && _loaded.contains(placement); }
  // The placement must be ready.
  void Show(const std::string& placement);

  // Empty until the service is initialised.
  std::optional<VideoConsent> Consent;

  engine::Event<std::string> AdAvailable;  // with its placement
  engine::Event<> AdClicked;
  engine::Event<bool> RewardValidated;  // with whether the reward is valid; only for a video watched to its end
  engine::Event<> AdClosed;             // a video that ended early: it earns nothing and is not validated

 private:
  void End(bool watched);

  std::set<std::string> _loaded;
  engine::Ref<engine::GameObject> _screen;
};

}  // namespace online
