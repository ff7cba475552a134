// The ship of a run, on the object tagged "PlayerContainer". Nobody steers it: it plays the combos handed to it.
//
// Moves follow the game clock. The shield, the gold multiplier and the destruction count real seconds.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/game_object.h"

namespace core {
struct CardTemplate;
}

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace action {

class CardScript;
class ShipHullScript;

class PlayerController : public engine::Component {
 public:
  using Combo = std::vector<engine::Ref<CardScript>>;
  using Done = std::function<void()>;

  engine::Vec3 initialPlayerPosition{};
  // Carries the PlayerCollider, the HitController and the ComboMultiplierCarrierScript.
  engine::Ref<engine::GameObject> PlayerCollider;
  engine::Ref<engine::GameObject> PlayerVisibleObject;
  engine::Ref<engine::GameObject> HullHolder;  // Below the visible object; it hovers and tilts.
  engine::Ref<engine::GameObject> Peana;       // The ring under the ship.
  // The camera keeps this child of the ship in view. The preview path moves it to its end.
  engine::Ref<engine::GameObject> ViewFollow;
  engine::Ref<engine::GameObject> WallAlert;
  engine::Ref<engine::Camera> PlayerCamera;
  engine::Ref<engine::Animator> PlayerAnimator;
  engine::Ref<engine::GameObject> shieldObject;
  engine::Ref<engine::GameObject> goldMultiplierObject;

  bool PlayerDead = false;
  bool ShieldEnabled = false;
  bool PlayerVisible = true;

  engine::Vec3 CurrentPlayerPosition() const { return Object().Position(); }
  bool PlayerIsTweening() const { return playerSequence.IsPlaying(); }
  // Towers and their missiles leave a hidden ship alone, and one that has finished the stage.
  bool IsTargetable() const;
  // 0 while no such card is at work.
  std::int64_t SpecialGoldMultiplier() const { return _specialGoldMultiplier; }
  // The number of cards in the running combo; 1 between combos.
  int ComboMultiplier() const;
  void SetComboMultiplier(int multiplier);

  // Combos (player_controller.cpp). Each card is destroyed as it is played, or at once when the ship is dead.
  void EnqueueCardsActions(Combo cards);
  void ClearQueue() { _playerQueue.clear(); }
  bool IsQueueEmpty() const { return _playerQueue.empty(); }
  // Ends the running combo where the ship stands, without its bullet time and its checks.
  void StopPlayer();

  // What cards do to the ship itself (player_controller_life.cpp, as is all below).
  void ShieldSeconds(float seconds);
  void ForceDisableShield();
  void GoldMagnet(int radius, float duration);
  // Adds to a multiplier that is still running, and starts its time over.
  void EnableSpecialGoldMultiplier(std::int64_t multiplier, float seconds);
  void ForceDisableSpecialGoldMultiplier();
  void Kamikaze(int range);

  // One hit destroys the ship, and ends in the out-of-ships offer.
  void PlayerDamageReceived();
  // The ways back into play once an offer is paid. Both resume the game clock.
  void RevivePlayer(Done callback = {});
  void RefillCards(Done callback = {});

  void HidePlayer(bool hidePeana);
  void ShowPlayer();
  // Flies into the transport.
  void AnimateToEndPoint();

 private:
  void Start() override;

  void InstantiatePlayerShipHull();
  void ContinueQueue();
  void PerformCardsActions(const Combo& cards);
  void AppendMove(engine::Tween& sequence, const core::CardTemplate& card, engine::Vec3 target);
  void AppendSpecial(engine::Tween& sequence, const core::CardTemplate& card);
  void FinishCombo();
  void CheckIfPlayerReachedEndOfStage();

  void DestroyPlayer();
  void DestroyPlayerVisuals();
  engine::Vec3 FindSpawnPoint() const;
  void Respawn();
  void ResumePlay();

  engine::Ref<ShipHullScript> currentShipHullScript;
  engine::TweenHandle playerSequence;  // A combo, the wait of a revive, or the flight into the transport.
  engine::TweenHandle _shieldSequence;
  engine::TweenHandle _goldMultiplierSequence;
  std::deque<Combo> _playerQueue;
  std::int64_t _specialGoldMultiplier = 0;
};

}  // namespace action
