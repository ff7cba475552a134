// The shots of the intro animation, one for each subtitle.
//
// A shot is staged at its cut, on an empty set that is struck at the next one. It places its actors and the camera, and
// returns their moves.
#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "frontend/intro/intro_animation_script.h"

namespace engine {
class VirtualCamera;
class Widget;
}  // namespace engine

namespace look {
class Sky;
}

namespace frontend {

struct IntroSet {
  engine::GameObject& Stage;
  engine::VirtualCamera& Camera;
  look::Sky& Sky;
  // For flat things over the picture.
  engine::Widget& Overlay;
  float Seconds;
};

struct IntroShot {
  float Seconds;
  engine::Tween (*Stage)(const IntroSet& set);
};

extern const std::array<IntroShot, IntroAnimationScript::SubtitleCount> IntroShots;

}  // namespace frontend
