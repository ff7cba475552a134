// A countdown on real time, whatever the game's time scale. It fires only when its owner calls Check.
#pragma once

#include <functional>

namespace core {

class CustomTimer {
 public:
  double Interval = 0;  // set before Start
  bool Enabled = false;
  std::function<void()> TimerCallBack;

  void Start();
  void Stop();
  // 0 while stopped.
  double Remaining() const;
  // When the time is up: stops, then calls back.
  void Check();

 private:
  double _startTime = 0;
};

}  // namespace core
