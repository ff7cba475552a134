// Records the game's own clips: one for each special card, and the one that stands for a rewarded video. Needs ffmpeg.
//
//   scripts/build release starhand-clips && build/release/starhand-clips assets/video [CLIP...]

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>

#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_view.h"
#include "action/ship/player_controller.h"
#include "core/cards/cards_controller.h"
#include "core/hub/game.h"
#include "core/progress/ship_model.h"
#include "driver/sandbox.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

namespace {

using action::MarkerRecord;
using core::CardType;
using driver::Sandbox;
using enum action::MarkerKind;
using enum core::CardType;
using Markers = std::vector<MarkerRecord>;

// The game's steps and ffmpeg's input rate both follow this, so that a second of play is a second
// of clip.
constexpr int FrameRate = 30;
constexpr int StartRow = 4;  // Of the cards' clips, which leave the rear boundary out of the picture.
constexpr auto Drone = ShipSimpleStatic;

// Rows in Stage count from the ship and not from the start of the stage: RecordCard adds StartRow,
// so {Drone, 0, 4} stands at row 8. The combo is played as Before, Card, After. Seconds is the
// length of the whole clip, lead-in included.
struct CardClip {
  CardType Card;
  Markers Stage;
  std::vector<CardType> Before{};  // The rest of its combo.
  std::vector<CardType> After{};
  float Seconds = 3;
};

// Two gunships on one stage get different first shots, 0.8 and 1.1, with the same interval of 1,
// so that they do not fire together.
MarkerRecord Gunship(int x, int z, float firstShot) {
  return {.Kind = ShipWarStatic, .X = x, .Z = z, .IntervalBetweenShots = 1, .TimeToStart = firstShot, .ShotSpeed = 6};
}

// The values are positional and hang on the order of MarkerRecord's fields. The travel carries a
// sign: the table has 4 from column -2 and -4 from column 2.
MarkerRecord Patrol(int x, int z, int travel) { return {ShipSimpleMoving, x, z, travel, 1}; }

// The clips with this stage play CardUp2 first. Seen from (0, 2) the five markers lie left and
// right, ahead and behind, and none stands in column 0.
Markers Around(action::MarkerKind kind) {
  return {{kind, -1, 3}, {kind, 2, 2}, {kind, -2, 1}, {kind, 1, 4}, {kind, 1, 1}};
}

// Entries follow the order of CardClip's fields, so an empty {} holds the place of a list when a
// later field is set: After is the fourth, Seconds the fifth.
const std::vector<CardClip> CardClips = {
    {CardSimpleLaser, {{Drone, 0, 4}, {Asteroid, -2, 3}, {Gold, 2, 5}}},
    {CardDoubleLaser, {{Drone, 0, 3}, {Mine, 0, 4}, {Asteroid, 2, 3}}},
    {CardAsteroidCrusher, {{Asteroid, -1, 3}, {Asteroid, 0, 3}, {Asteroid, 1, 3}, {Gold, 0, 5}}},
    {CardPulseLaser, {{Drone, 0, 5}, {Asteroid, -1, 4}, {Asteroid, 2, 2}}},
    {CardGatlingGun,
     {{Drone, -2, 5}, {Mine, -1, 4}, {Drone, 0, 5}, {Drone, 0, 6}, {Drone, 2, 4}},
     {},
     {CardLeft2, CardRight3, CardRight1}},
    {CardShotgunSmall, {{Drone, -2, 2}, {Drone, 0, 2}, {Drone, 2, 2}, {Asteroid, 1, 5}}},
    {CardShotgunMedium, {{Drone, -3, 3}, {Mine, 0, 4}, {Drone, 3, 3}, {Asteroid, -1, 6}}},
    {CardAreaBombSmall, {{Drone, 0, 4}, {Drone, -1, 4}, {Mine, 1, 5}, {Drone, 1, 3}}},
    {CardAreaBombMedium, {{Drone, 0, 5}, {Drone, -2, 5}, {Mine, 2, 6}, {Drone, 2, 4}, {Mine, -1, 6}, {Drone, -2, 3}}},
    {CardElectromagneticPulseSmall, {{Mine, 0, 2}, Patrol(-2, 1, 1), {Mine, 2, 2}}, {}, {CardUp3}},
    {CardElectromagneticPulseMedium, {{Mine, 0, 3}, Gunship(-2, 3, 0.9f), Patrol(1, 2, 2)}, {}, {CardUp4}},
    {CardElectromagneticPulseBig, {Gunship(-2, 5, 0.8f), Gunship(2, 5, 1.1f), Patrol(-2, 3, 4), {Mine, 0, 5}}},
    {CardElectrolisisPulse, Around(Drone), {CardUp2}},
    {CardGuidedMissile, {{Drone, 1, 4}, {Asteroid, -1, 3}}, {}, {}, 3.5f},
    {CardGrenadeSmall, {{Asteroid, 0, 1}, Patrol(-2, 3, 4), {Drone, 1, 4}}, {}, {}, 3.5f},
    {CardGrenadeMedium,
     {{Asteroid, 0, 1}, Patrol(2, 3, -4), {Drone, 2, 5}, {Mine, -2, 4}, {Drone, -1, 5}},
     {},
     {},
     3.5f},
    {CardGoldMagnetSmall, Around(Gold), {CardUp2}},
    {CardGoldMagnetMedium,
     {{Gold, -3, 2}, {Gold, -2, 4}, {Gold, 0, 5}, {Gold, 2, 4}, {Gold, 3, 2}, {Gold, 2, 0}, {Gold, -2, 0}},
     {CardUp2}},
    {CardAsteroidMiner, {{Asteroid, 0, 3}, {Asteroid, -2, 4}, {Asteroid, 2, 5}}},
    {CardShieldSmall, {Gunship(0, 6, 1.6f), {Asteroid, 2, 3}}},
    {CardShieldMedium, {{Mine, 0, 2}, {Mine, 1, 3}, {Gold, 2, 4}}, {}, {CardUp2, CardDiagonalRight2}},
    {CardShieldBig,
     {{Asteroid, 0, 2}, {Asteroid, 0, 4}, {Mine, -2, 4}, {Asteroid, 2, 3}},
     {},
     {CardUp2, CardUp2, CardLeft2}},
    {CardChainEffectBomb,
     {{Drone, 0, 2},
      {Drone, 1, 3},
      {Mine, -1, 3},
      {Drone, 2, 4},
      {Drone, -2, 4},
      {Mine, 1, 5},
      {Drone, -1, 5},
      {Drone, 0, 6}}},
    {CardGoldMultiplier,
     {{Gold, 0, 2}, {Gold, 1, 3}, {Gold, 2, 4}, {Gold, 0, 4}},
     {},
     {CardUp2, CardDiagonalRight2, CardLeft2}},
    {CardKamikaze, Around(Drone), {CardUp2}},
};

// Feeds the frames that the game draws to ffmpeg.
class Recorder {
 public:
  // The window must be open already, since the size is read from it, and must keep that size. Raw
  // video has no marks between frames: a capture that is not exactly width times height times four
  // bytes would shift all the frames after it.
  Recorder(driver::Driver& game, const std::filesystem::path& file, std::string_view filter) : _game(game) {
    const glm::ivec2 size = engine::Screen::WindowSize();
    // The shell expands $CLIP inside quotes and does not parse the result, so a path with spaces
    // or quotes reaches ffmpeg whole.
    setenv("CLIP", file.c_str(), 1);
    // The first -pix_fmt describes the pixels that go in, the second those of the file. yuv420p
    // needs an even width and height here, which the filters' 640 by 320 and 540 by 960 have.
    _encoder = popen(fmt::format("ffmpeg -v error -y -f rawvideo -pix_fmt rgba -s {}x{} -r {} -i - -vf {} -c:v libx264 "
                                 "-preset slow -crf 25 -pix_fmt yuv420p -movflags +faststart \"$CLIP\"",
                                 size.x, size.y, FrameRate, filter)
                         .c_str(),
                     "w");
    if (!_encoder) throw std::runtime_error("cannot start ffmpeg");
  }

  // Runs after each frame, before it is drawn.
  std::function<void()> BeforeDrawing = [] {};

  // Further calls carry on the same clip. Each rounds to whole frames by itself: 0.4 seconds are
  // 12 frames.
  void Record(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * FrameRate); ++frame) {
      // The hook comes after the game's own step, which may write texts, and before the picture is
      // taken, so its changes are what the clip shows.
      _game.Frame();
      BeforeDrawing();
      const engine::Bitmap shot = _game.Draw().Capture();
      std::fwrite(shot.Pixels.data(), 1, shot.Pixels.size(), _encoder);
    }
  }

  // Call it once, after the last Record. Closing the pipe tells ffmpeg that the video is over, and
  // pclose then waits until it has exited.
  void Finish() {
    if (pclose(_encoder) != 0) throw std::runtime_error("ffmpeg failed");
  }

 private:
  driver::Driver& _game;
  std::FILE* _encoder;
};

driver::Launch Window(int width, int height) {
  return {.Platform = {.Width = width, .Height = height}, .FrameRate = FrameRate};
}

// Searches the decks that ships start with, and the first ship whose special deck holds the card
// wins. A card found in none gets the ship type of value zero.
core::ShipType OwnerOf(CardType card) {
  for (const auto& [ship, decks] : core::Constants::INITIAL_CARD_DECK_BY_SHIP_TYPE) {
    if (decks.at(core::CardDeckType::specialDeck).contains(card)) return ship;
  }
  return {};
}

// The clips are shown wide, about twice as wide as high, and fill their frame: only this band of the window is kept.
constexpr int BandHeight = 360;
// 960 is the height of RecordCard's window. (960 - 360) / 2 = 300, so as much goes above as below,
// and the center of the view stays the center of the clip.
constexpr int BandTop = (960 - BandHeight) / 2;

// A close, still view of the ship's surroundings, with nothing of the interface but the floating points. The band
// holds the whole lane across, from just behind the ship to five rows ahead of it, where the targets stand.
void ShowOnlyTheLane() {
  constexpr float Pitch = 58;
  constexpr float Distance = 13;
  constexpr float Middle = StartRow + 2.4f;
  // Two screen heights carry the pad out of the picture without switching it off.
  action::CardCanvas().Pad->ParentWidget()->Place.Offset.y = 2 * engine::Screen::Size().y;
  // Puts the eye at Distance from the point (0, 0, Middle), which the pitch then brings to the
  // center of the view: 11.0 up, and 6.9 back from 6.4, which is z -0.5.
  const float up = Distance * std::sin(glm::radians(Pitch)), back = Distance * std::cos(glm::radians(Pitch));
  engine::GameObject& eye = engine::Scenes::Active().Add("ClipCamera", {0, up, Middle - back});
  eye.SetRotation(engine::Euler(Pitch, 0, 0));
  auto& camera = eye.Add<engine::VirtualCamera>();
  camera.Priority = 10;
  camera.FieldOfView = 84;
  // Without a blend the view jumps to the new camera, and no glide from the old one gets into the
  // clip.
  engine::Camera::Main()->BlendSeconds = 0;
}

void RecordCard(const CardClip& clip, const std::filesystem::path& file) {
  constexpr float LeadIn = 0.5f;
  Sandbox sandbox(Window(720, 960));
  action::StageRecord stage = driver::SmallStage(clip.Stage, 30);
  stage.Sky = 2 + static_cast<int>(OwnerOf(clip.Card));
  for (MarkerRecord& marker : stage.Chunks.front().Markers) marker.Z += StartRow;
  sandbox.Fly(stage, OwnerOf(clip.Card));
  // The ship moves up by as many rows as the markers did, so the distances in the table hold.
  Sandbox::Ship().Object().SetPosition({0, 0, StartRow});
  core::CurrentShip().HasBulletTime = false;
  ShowOnlyTheLane();
  // There is no Recorder yet, so this half second, in which the scene settles, stays out of the
  // clip.
  sandbox.Game().Wait(0.5);

  std::vector<CardType> combo = clip.Before;
  combo.push_back(clip.Card);
  combo.insert(combo.end(), clip.After.begin(), clip.After.end());
  // crop takes width, height, left and top, here 720:360:0:300. The scaled 640 by 320 keeps that
  // shape of two to one.
  Recorder recorder(sandbox.Game(), file, fmt::format("crop=720:{}:0:{},scale=640:320", BandHeight, BandTop));
  recorder.Record(LeadIn);
  sandbox.Play(combo);
  // A clip of 3 seconds has 15 frames of lead-in and 75 from the combo on.
  recorder.Record(clip.Seconds - LeadIn);
  recorder.Finish();
}

// Two letters in a row: "x5" is a number, "COMBO" a word.
bool HasAWord(std::string_view text) {
  // isalpha is undefined for a negative char, which a byte of UTF-8 beyond ASCII can be.
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  return std::ranges::adjacent_find(text, [&](char a, char b) { return letter(a) && letter(b); }) != text.end();
}

// One clip serves every language, so it shows numbers but no words.
void BlankEveryWord() {
  // Runs for each frame and not just once, because the game may write a text again at any step.
  for (engine::Scene* scene : engine::Scenes::All()) {
    for (engine::GameObject* root : scene->Roots()) {
      root->Visit([](engine::GameObject& object) {
        if (auto* text = object.Get<engine::Text>(); text && HasAWord(text->Value)) text->Value.clear();
        if (auto* card = object.Get<action::CardView>()) card->Face = {};
      });
    }
  }
}

// A whole combo, tapped together on the pad and flown.
void RecordRewarded(const std::filesystem::path& file) {
  // This clip keeps the whole window with its pad: 540 by 960 has the same shape as 720 by 1280.
  Sandbox sandbox(Window(720, 1280));
  action::StageRecord stage =
      driver::SmallStage({{Gold, 0, 1},     {Gold, 0, 2},      {Drone, 0, 3},      {Gold, 1, 4},
                          {Drone, 2, 5},    {Diamond, 2, 7},   {Gold, 1, 9},       {Drone, 0, 10},
                          {Mine, -2, 11},   {Drone, 1, 12},    {Drone, -1, 12},    {Mine, 2, 11},
                          {Drone, -2, 9},   Gunship(-3, 7, 1), Patrol(-3, 14, 6),  {Asteroid, -2, 2},
                          {Asteroid, 3, 2}, {Asteroid, 0, 7},  {Asteroid, 4, 8},   {Gold, -1, 16},
                          {Gold, 0, 17},    {LootBox, 1, 18},  {Asteroid, -3, 17}, {AimingLaserTower, 3, 20}},
                         40);
  stage.Sky = 8;
  sandbox.Fly(stage);
  // Has to be in place before BuildDecks, which brings it to the pad. The taps below need a card
  // in each deck they name.
  core::CurrentShip().ShipDeck.FullDeck = {
      {core::CardDeckType::horizontalDeck, {{CardLeft2, 3}, {CardRight2, 3}}},
      {core::CardDeckType::verticalDeck, {{CardUp3, 5}, {CardDown2, 2}}},
      {core::CardDeckType::diagonalDeck, {{CardDiagonalLeft2, 3}, {CardDiagonalRight2, 3}}},
      {core::CardDeckType::specialDeck, {{CardElectrolisisPulse, 2}}}};
  action::CardCanvas().BuildDecks();

  Recorder recorder(sandbox.Game(), file, "scale=540:960");
  // Set before the first Record, or its frames would still show words.
  recorder.BeforeDrawing = BlankEveryWord;
  recorder.Record(0.3f);
  // Five taps on decks, then the key that starts the combo. The clip has 9 frames, six times 12
  // and 99 more: 180, or 6 seconds.
  for (const char* widget : {"verticalUpDeck", "diagonalRightDeck", "verticalUpDeck", "diagonalLeftDeck", "specialDeck",
                             "StartComboActions"}) {
    sandbox.Game().Tap(widget);
    recorder.Record(0.4f);
  }
  recorder.Record(3.3f);
  recorder.Finish();
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2) throw std::runtime_error("usage: starhand-clips FOLDER [CLIP...]");
  const std::filesystem::path folder = argv[1];
  // With only the folder given, all clips are wanted. Otherwise a name must match the card's
  // CardName, or "Rewarded", letter for letter.
  const auto wanted = [&](const std::string& name) {
    return argc == 2 || std::find(argv + 2, argv + argc, name) != argv + argc;
  };
  std::filesystem::create_directories(folder);
  for (const CardClip& clip : CardClips) {
    const std::string name = core::CardsController::GetCard(clip.Card)->CardName();
    if (wanted(name)) RecordCard(clip, folder / (name + ".mp4"));
  }
  if (wanted("Rewarded")) RecordRewarded(folder / "Rewarded.mp4");
} catch (const std::exception& error) {
  // One failure ends the run: clips finished before it stay, and those after it are not recorded.
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
