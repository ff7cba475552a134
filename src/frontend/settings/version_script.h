// On the settings' version line: holding it down, long enough that no player does so by chance, opens the tool box.
#pragma once

#include "engine/ui/input.h"
#include "frontend/settings/tool_box_script.h"

namespace frontend {

class VersionScript : public engine::Component, public engine::PointerListener {
 public:
#ifdef NDEBUG
  static constexpr double HoldSeconds = 5;
#else
  static constexpr double HoldSeconds = 0.1;
#endif

  engine::Ref<frontend::ToolBoxScript> ToolBoxScript;

 private:
  void OnPointerDown(const engine::PointerEvent&) override { _held.Restart(); }
  // Wherever the finger leaves the screen, since a long hold drifts; a release by going to the background is none.
  void OnPointerUp(const engine::PointerEvent& pointer) override {
    if (!pointer.Cancelled && _held.Seconds() > HoldSeconds) ToolBoxScript->ShowToolBox();
  }

  engine::Stopwatch _held;
};

}  // namespace frontend
