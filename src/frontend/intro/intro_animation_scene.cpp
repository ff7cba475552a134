/*
 * Builds the intro scene and plays its shots in order. The Director strings the shots into one
 * timed sequence, rebuilds its stage at each cut, and calls the script's FadeOut at the end. Taps
 * reach the same script, which may therefore leave before the last shot.
 */
#include "core/audio/music_controller.h"
#include "engine/render/camera.h"
#include "frontend/intro/intro_shots.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;

namespace {

// Cuts from shot to shot, each with its subtitle, and lets the script leave after the last.
class Director : public Component {
 public:
  Director(IntroAnimationScript& script, look::Sky& sky, Widget& overlay, Widget& caption)
      : _script(script), _sky(sky), _overlay(overlay), _caption(caption) {}

 private:
  // For shots of 4 and 5 seconds the sequence is: wait 4, cut to shot 1, wait 5, fade out. Shot 0
  // is cut to directly, so it stands before the sequence starts.
  void Start() override {
    Tween film;
    for (std::size_t index = 0; index < IntroShots.size(); ++index) {
      if (index > 0) film.Call([this, index] { CutTo(index); });
      film.Wait(IntroShots[index].Seconds);
    }
    CutTo(0);
    Play(film.Call([this] { _script.FadeOut(); }));
  }

  void CutTo(std::size_t index) {
    // Clears the old set together with its camera, and then the overlay. The film survives the cut
    // because it plays on the Director and not on a child.
    DestroyChildren(Object());
    DestroyChildren(_overlay);
    GameObject& stage = Object().AddChild("Set");
    auto& camera = stage.AddChild("Viewpoint").Add<VirtualCamera>();
    const IntroShot& shot = IntroShots[index];
    camera.Play(shot.Stage({stage, camera, _sky, _overlay, shot.Seconds}));

    for (const auto& subtitle : _script.SubtitleTexts) subtitle->SetActive(false);
    // Subtitles share the shots' index, so there may be no more shots than SubtitleCount.
    _script.SubtitleTexts[index]->SetActive(true);
    Play(PunchScale(_caption, 0.03f, 0.3f));
  }

  IntroAnimationScript& _script;
  look::Sky& _sky;
  Widget& _overlay;
  Widget& _caption;
};

}  // namespace

void BuildIntroAnimation(Scene& scene) {
  look::Sky& sky = look::Backdrop(scene);
  // With no blend time, a new shot's camera takes over as a hard cut.
  scene.Add("Camera").Add<Camera>().BlendSeconds = 0;
  GameObject& root = look::Layer(scene, "IntroAnimation");
  auto& intro = root.Add<IntroAnimationScript>();
  root.Add<core::SongIndexScript>(core::SongIndexScript::Story);

  auto& body = look::SafeBody(root);
  auto& overlay = Group(body);
  auto& caption = look::Panel(body, BottomBand(64, 190, 32));
  for (auto& subtitle : intro.SubtitleTexts) subtitle = look::Label(caption, Fill({32, 16}), look::Subheading());

  const auto confirmation =
      look::Tag(body, At(anchor::TopRight, {-look::Margin, look::Margin}, {Fit, 56}), look::Plain);
  confirmation.Pill.Object().Add<look::Entrance>();
  intro.ConfirmationObject = confirmation.Pill;
  intro.ConfirmationText = confirmation.Text;
  look::TapArea(root, Fill(), HANDLER(intro, TapToSkipAction));
  scene.Add("Director").Add<Director>(intro, sky, overlay, caption);
}

}  // namespace frontend
