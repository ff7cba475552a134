/*
 * Builds a supply box from a base and a hinged lid, and animates it either as an idle rattle or as
 * a full opening show. Show has to come first, since Rattle and Open return without effect while
 * there is no body. PlayBoxOpening puts a box on a canvas of its own, opens it and reports back
 * through a callback, whether the show runs to its end or a touch cuts it short.
 */
#include "economy/boxes/supply_box_view.h"

#include "core/audio/sound_fx_manager.h"
#include "engine/render/drawables.h"
#include "look/kit.h"

namespace economy {

using namespace engine;

namespace {

struct BoxShape {
  std::string Model;
  float HingeZ;
  float Scale;  // brings the sizes closer together, so that a small box still fills its panel
};

// Ordered by size: Show takes the size's number minus 1 as the index, so the order must match the
// enum.
const BoxShape Shapes[] = {{"box_small", -0.22f, 1.2f}, {"box_medium", -0.25f, 1.1f}, {"box_big", -0.3f, 1}};

constexpr int OpeningOrder = 500;

// Runs the callback once, at the planned moment or when the object is destroyed, whichever comes
// first. A touch destroys the object, so skipping the show still notifies the caller.
class EndsOnTouch : public Component {
 public:
  explicit EndsOnTouch(std::function<void()> opened) : _opened(std::move(opened)) {}

  void Opened() {
    // The member is emptied before the call, so a second call, even from within the callback,
    // finds nothing to run.
    if (const auto opened = std::exchange(_opened, {})) opened();
  }

 private:
  void Update() override {
    if (Input::WentDown() && _armed) Destroy(Object());
    _armed = true;
  }
  void OnDestroy() override { Opened(); }

  bool _armed = false;  // A quick tap is pressed and released in the frame that starts the show.
  std::function<void()> _opened;
};

}  // namespace

SupplyBoxView::SupplyBoxView(Placement place) : ModelView(place, 0.62f) {
  Pitch = 20;
  Yaw = 155;
  Sway = 10;
}

void SupplyBoxView::Show(core::LootBoxSizeType size) {
  if (size == core::LootBoxSizeType::None) return;
  const BoxShape& shape = Shapes[static_cast<int>(size) - 1];
  Destroy(_body);
  _body = Stage().AddChild("Box");
  _body->SetScale(shape.Scale);
  AddModel(*_body, shape.Model + "_base");
  _hinge = _body->AddChild("Hinge", {0, 0, shape.HingeZ});
  // The lid is moved back by the hinge's offset, so it sits in place when closed yet turns about
  // the hinge: for the small box, -0.22 + 0.22 = 0.
  AddModel(*_hinge, shape.Model + "_lid", {0, 0, -shape.HingeZ});
}

Tween SupplyBoxView::Shake(float seconds, float degrees) const {
  constexpr float SwingsPerSecond = 7;
  const auto swing = [&body = *_body, seconds, degrees](float t) {
    // The swing grows from 30% to full strength and drops to 0 at the end, which leaves the box
    // upright. With 13 degrees it starts at a reach of 3.9.
    const float strength = t < 1 ? 0.3f + 0.7f * t : 0;
    body.SetLocalRotation(Euler(0, 0, degrees * strength * std::sin(2 * Pi * SwingsPerSecond * seconds * t)));
  };
  return Progress(*_body, seconds, swing, Ease::Linear);
}

Tween SupplyBoxView::LidTo(float degrees, float seconds, Ease ease) const {
  return RotateTo(*_hinge, Euler(-degrees, 0, 0), seconds, ease);
}

void SupplyBoxView::Rattle() {
  if (!_body) return;
  // One round lasts 0.6 + 0.43 + 0.12 + 0.45 + 0.7 = 2.3 seconds.
  Tween rattle = Sequence().Wait(0.6f).Then(Shake(0.43f, 7));
  rattle.Then(LidTo(22, 0.12f, Ease::OutQuad)).Then(LidTo(0, 0.45f, Ease::OutBounce)).Wait(0.7f);
  PlayTween(*_body, rattle.Loop().RealTime());
}

void SupplyBoxView::Open(std::function<void()> burst) {
  if (!_body) return;
  // The burst runs after the shake, just before the lid flies open. Without a body it is never
  // called.
  Tween opening = Shake(0.57f, 13).Call(std::move(burst));
  opening.Then(LidTo(105, 0.3f, Ease::OutBack)).With(PunchScale(*_body, 0.16f, 0.45f, 6));
  PlayTween(*_body, opening.RealTime());
}

void PlayBoxOpening(core::LootBoxSizeType size, std::function<void()> opened) {
  if (size == core::LootBoxSizeType::None) {
    if (opened) opened();
    return;
  }
  // Captures opened by reference and moves from it, so this must run before PlayBoxOpening
  // returns.
  Instantiate([size, &opened](GameObject& root) {
    root.SetName("BoxOpening");
    auto& canvas = root.Add<Canvas>(OpeningOrder);
    auto& show = root.Add<EndsOnTouch>(std::move(opened));
    AddWidget<look::Sky>(canvas, Fill()).PlanetSize = 0;
    auto& rays = look::Rays(canvas, Centered({1700, 1700}), look::Gold.Faded(0.5f));
    rays.Object().SetScale(0.3f);
    auto& box = AddWidget<SupplyBoxView>(canvas, Centered({720, 720}));
    box.Radius = 0.9f;
    box.Object().Add<look::Entrance>();
    box.Show(size);
    box.Open([&canvas, &rays, &show] {
      core::SoundFxManager::PlayClip("sounds/FX/BoxOpen");
      look::Confetti(canvas);
      // The callback runs 0.3 + 0.45 = 0.75 seconds after the burst, before the fade, so what it
      // brings up can appear as the show clears. The later destruction finds the callback already
      // used.
      Tween finish = ScaleTo(rays, 1, 0.3f).Wait(0.45f).Call([&show] { show.Opened(); }).Then(FadeTo(canvas, 0, 0.25f));
      canvas.Play(finish.Call([&canvas] { Destroy(canvas.Object()); }).RealTime());
    });
  });
}

}  // namespace economy
