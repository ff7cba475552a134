/*
 * Starts the game's static systems, advances them frame by frame and shuts them down. The
 * constructor sets up time and random numbers before it opens the scenes; the destructor goes the
 * other way and drops the time source last. `RunFrame` fixes the order in which the systems see
 * each other's changes.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/base/mailbox.h"
#include "engine/base/random.h"
#include "engine/base/shutdown.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

// After a stall the game runs slow for a moment rather than leap ahead of the player.
constexpr double LongestFrame = 0.1;
constexpr int DefaultFrameRate = 60;

int targetFrameRate = DefaultFrameRate;

}  // namespace

Engine::Engine(const TimeSource& time, SceneCatalog scenes) : _lastFrameAt(time.Seconds()) {
  targetFrameRate = DefaultFrameRate;
  Time::Reset(&time);
  Random::Seed(time.Seed());
  Scenes::Open(std::move(scenes));
}

Engine::~Engine() {
  // Quit is announced while the scenes are still open. The static resets follow their closing, as
  // they count on the objects being gone.
  World::AnnounceQuit();
  Scenes::Close();
  OnShutdown::RunAll();
  Time::Reset(nullptr);
}

void Engine::RunFrame() {
  if (_inBackground) return;
  const double now = Time::Source().Seconds();
  // `exchange` stores the real time, so what exceeds the limit is lost, not carried over: a stall
  // of 0.5 s advances the game by 0.1 s.
  Time::BeginFrame(std::min(now - std::exchange(_lastFrameAt, now), LongestFrame));

  Input::Dispatch();
  Mailbox::Deliver();
  Scenes::CarryOutRequests();
  // Runs zero, one or several times a frame, depending on how much time is due.
  while (Time::TakePhysicsStep()) {
    World::FixedUpdate();
    Physics::Step();
  }
  World::Update();
  Scheduler::Run();
  World::StartNewComponents();
  AdvanceTweens(TweenPhase::Normal);
  World::LateUpdate();
  AdvanceTweens(TweenPhase::Late);
  World::StartNewComponents();
  // Comes last because physics may still use a destroyed collider's memory within the frame.
  World::BuryDead();
}

void Engine::SetInBackground(bool background) {
  if (std::exchange(_inBackground, background) == background) return;
  // Set on the way in and on the way out, so that time spent in the background never counts as a
  // frame.
  _lastFrameAt = Time::Source().Seconds();
  if (background) Input::CancelPresses();
  World::AnnouncePause(background);
}

int Engine::TargetFrameRate() { return targetFrameRate; }

void Engine::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

}  // namespace engine
