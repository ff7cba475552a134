// Deep space behind a screen or a stage: a nebula, twinkling stars and a planet. It paints every pixel of its box.
#pragma once

#include "engine/ui/widget.h"

namespace look {

class Sky : public engine::Widget {
 public:
  // Each chapter has its own, from 1 for the prologue. 1 is also the sky of the menus.
  static constexpr int Count = 13;

  explicit Sky(engine::Placement place, int number = 1) : Widget(place), Number(number) {}

  // Skies made from now on have their nebula and stars turned by this many degrees.
  static void SetRotation(float degrees);

  int Number;
  // Where the planet stands, as a share of the box, and how wide its picture is; 0 hides it.
  engine::Vec2 PlanetAt{0.88f, 0.1f};
  float PlanetSize = 260;
  // How far the nebula is darkened, 0 to 1, for small things to stand out from it.
  float Shade = 0;
  // Stars also slide past a moving camera. This moves them without one, in interface units a second.
  engine::Vec2 Drift{-2, 3};

 private:
  void Awake() override;
  void Paint(engine::Painter& painter, const engine::Rect& box) override;
  void PaintNebula(engine::Painter& painter, const engine::Rect& box) const;
  void PaintStars(engine::Painter& painter, const engine::Rect& box) const;

  float _rotation = 0;
};

}  // namespace look
