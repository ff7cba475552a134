// The life cycle of objects and components: who wakes, starts, updates and dies when. For the engine's own use.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/object_index.h"

namespace engine {

class World {
 public:
  static ObjectIndex& Names();
  static ObjectIndex& Tags();

  // Runs a builder, then wakes what it made, unless an outer builder is still at work.
  static void Assemble(const std::function<void()>& build);
  static void Introduce(Component& component);
  static void Enlist(Component& component);
  static void Destroy(GameObject& object);
  static void Destroy(Component& component);

  // Wakes and starts everything that waits for it.
  static void StartNewComponents();
  static void FixedUpdate() { RunPass(Component::FixedPass, &Component::FixedUpdate); }
  static void Update() { RunPass(Component::NormalPass, &Component::Update); }
  static void LateUpdate() { RunPass(Component::LatePass, &Component::LateUpdate); }
  static void AnnouncePause(bool paused);
  static void AnnounceQuit();

  // Frees what was destroyed. Only between frames.
  static void BuryDead();

 private:
  static void RunPass(Component::Pass pass, void (Component::*hook)());
  static void Wake(std::size_t first);
  static void Retire(Component& component);
  static void Free(GameObject& object);
};

}  // namespace engine
