// The clocks of a frame. Game time is real time times the scale; neither runs while the game is in the background.
#pragma once

#include "engine/time/date_time.h"

namespace engine {

class TimeSource;

enum class Clock { Game, Real };

class Time {
 public:
  static float Scale() { return _state.Scale; }
  static void SetScale(float scale) { _state.Scale = scale; }

  // The length of a physics step in game time.
  static float FixedDelta() { return _state.FixedDelta; }
  static void SetFixedDelta(float seconds);

  // This frame's length, and the sum of all frames so far.
  static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? _state.GameDelta : _state.RealDelta; }
  static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? _state.GameNow : _state.RealNow; }
  static long FrameNumber() { return _state.Frame; }

  // How far this frame is from the last physics step to the next, 0 to 1.
  static float StepFraction();

  static DateTime UtcNow();
  // What the device's clock on the wall shows at that moment.
  static DateTime ToLocal(DateTime utc);
  static DateTime LocalNow() { return ToLocal(UtcNow()); }

  // The running engine's source, for services that need the wall clock on other threads.
  static const TimeSource& Source();

  // For the frame loop.
  static void Reset(const TimeSource* source);
  static void BeginFrame(double realSeconds);
  static bool TakePhysicsStep();

 private:
  struct State {
    const TimeSource* Source = nullptr;
    float Scale = 1;
    float FixedDelta = 0.02f;
    float GameDelta = 0;
    float RealDelta = 0;
    double GameNow = 0;
    double RealNow = 0;
    double Unstepped = 0;
    long Frame = 0;
  };

  static State _state;
};

// Measures real time, whatever the scale.
class Stopwatch {
 public:
  void Start();
  void Stop();
  void Restart();
  bool IsRunning() const { return _running; }
  double Seconds() const;

 private:
  bool _running = false;
  double _startedAt = 0;
  double _earlier = 0;
};

}  // namespace engine
