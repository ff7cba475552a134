// A ribbon along the way that its object came, thinning out behind it.
#pragma once

#include <deque>

#include "engine/render/drawables.h"

namespace action {

class Trail : public engine::Drawable {
 public:
  Trail(float width, float seconds, engine::Color head, engine::Color tail, engine::Clock clock = engine::Clock::Game)
      : _width(width), _seconds(seconds), _head(head), _tail(tail), _clock(clock) {}

  void Draw(engine::WorldPass& pass) const override;

  // Turning it off only stops new pieces; those already laid go on ageing until they are dropped.
  bool Emitting = true;

 private:
  struct Piece {
    engine::Vec3 From;
    engine::Vec3 To;
    double When;
  };

  // Without this the first piece would reach from the origin to the object.
  void Start() override { _last = Object().DrawnPosition(); }
  void LateUpdate() override;

  float _width;
  float _seconds;
  engine::Color _head;
  engine::Color _tail;
  engine::Clock _clock;
  engine::Vec3 _last{};
  // Ordered by When, as pieces are only added at the back. LateUpdate relies on that to drop
  // expired ones from the front alone.
  std::deque<Piece> _pieces;
};

}  // namespace action
