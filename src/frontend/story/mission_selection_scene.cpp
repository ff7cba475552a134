#include "core/audio/music_controller.h"
#include "core/text/i18n_manager.h"
#include "frontend/story/chapter.h"
#include "frontend/story/mission_row_script.h"
#include "frontend/story/mission_selection_script.h"
#include "frontend/story/story_screen.h"

namespace frontend {

using namespace engine;

namespace {

constexpr float HeaderHeight = 150;
// The list ends above the key at the foot.
constexpr float FooterHeight = 160;
constexpr float FadeHeight = 60;
constexpr float SignHeight = 190;
constexpr float NodeSize = 104;
// From the right edge of a row to the middle of its last column.
constexpr float RouteInset = 104;
constexpr float PlateWidth = 352;
// Where each chapter's sky shows its planet.
const Vec2 SkyPlanetAt{0.16f, 0.27f};
constexpr float SkyPlanetSize = 340;

// A picture that turns steadily. It costs nothing while it is out of sight, as most of the map is.
class Orbit : public Image {
 public:
  Orbit(Placement place, float phase) : Image(place, "map/orbit"), _phase(phase) {}

 private:
  void Paint(Painter& painter, const Rect& box) override {
    constexpr double DegreesASecond = 32;
    const auto turn = static_cast<float>(std::fmod(Time::Now(Clock::Real) * DegreesASecond, 360));
    painter.Transform(Affine::About(box.Center(), Vec2(1), _phase + turn));
    Image::Paint(painter, box);
  }

  float _phase;
};

// Lets the list sink into the dark under the header and above the key at the foot. Under the header and the key the
// dark is whole, so that no sign of the next chapter shows through the title and no row rests under the key.
void ShadeEnds(Painter& painter, const Rect& box) {
  const Color dark = look::Ink, clear = look::Ink.Faded(0);
  const float top = box.Min.y + engine::Screen::SafeArea().Min.y + HeaderHeight - 10;
  painter.FillRect({box.Min, {box.Max.x, top}}, dark);
  painter.Gradient({{box.Min.x, top}, {box.Max.x, top + FadeHeight}}, dark, dark, clear, clear);
  const float foot = box.Max.y - engine::Screen::SafeArea().Max.y - FooterHeight;
  painter.Gradient({{box.Min.x, foot - FadeHeight}, {box.Max.x, foot}}, clear, clear, dark, dark);
  painter.FillRect({{box.Min.x, foot}, box.Max}, dark);
}

void AddHeader(MissionSelectionScript& map, GameObject& canvas) {
  AddWidget<Drawing>(canvas, Fill(), ShadeEnds);
  Widget& body = look::SafeBody(canvas);
  map.ChapterNameText = look::ScreenTitle(body);
  map.ChapterProgressText = look::Label(body, TopBand(96, 40, 120), look::Body().In(look::Ice).OneLine());
  look::BackButton(body, HANDLER(map, BackButtonAction));

  auto& key =
      look::Button(body, At(anchor::Bottom, {0, -36}, {460, 104}), look::Loud, HANDLER(map, ContinueButtonAction));
  key.Object().Add<look::Breathing>(0.03f);
  map.ContinueButton = key;
  map.ContinueButtonText = key.Label;
}

// A sign's planet fades into the sky's great one as it passes over it, instead of lying on it as a second planet.
class FadesOverSkyPlanet : public Component {
 public:
  explicit FadesOverSkyPlanet(Widget& skies) : _skies(skies) {}

 private:
  void LateUpdate() override {
    const Rect sky = _skies->Box();
    auto& icon = *Object().Get<Widget>();
    const float apart = glm::length(icon.Center() - (sky.Min + sky.Size() * SkyPlanetAt));
    constexpr float Inner = SkyPlanetSize * 0.3f, Outer = SkyPlanetSize * 0.6f;
    icon.Alpha = glm::clamp((apart - Inner) / (Outer - Inner), 0.f, 1.f);
  }

  Ref<Widget> _skies;
};

// Where a chapter begins: its number and name beside its planet.
void AddChapterSign(MissionSelectionScript& map, GameObject& block, const Chapter& chapter) {
  auto& sign = Group(block, Item(0, SignHeight), Row(12, {look::Margin, 0}));
  look::Icon(sign, Item(150, 150), "planets/" + std::to_string(SkyOf(chapter)))
      .Object()
      .Add<FadesOverSkyPlanet>(*map.Skies);
  auto& words = Group(sign, Grow(), Column(6, {}, Align::Center));
  look::Label(words, Item(), look::Caption().In(look::Gold).Left(), chapter.ChapterName());
  look::Label(words, Item(), look::Heading().In(look::Paper).Left().OneLine(), chapter.StoryName());
}

void AddPlate(MissionRowScript& row) {
  const Vec2 besideNode(-(PlateWidth + NodeSize) / 2 - 36, 0);
  auto& plate = look::TapArea(*row.LevelGroup, Centered({PlateWidth, 132}, besideNode), HANDLER(row, ButtonPressed));
  plate.Object().SetName("MissionPlate");
  row.Plate = plate;

  auto& card = look::Panel(plate, Fill(), look::Card(), Column(2, {20, 12}));
  row.MissionNameText = look::Label(card, Grow(), look::Subheading().Left());
  auto& facts = Group(card, Item(0, 42), Row(2));
  for (Ref<Widget>& mark : row.ObjectiveMarks) {
    mark = look::Icon(look::Icon(facts, Item(42, 42), "icons/star_empty"), Fill(), "icons/star");
  }
  Group(facts, Grow());
  look::Icon(facts, Item(34, 34), "icons/energy");
  row.EnergyText = look::Label(facts, Item(), look::Subheading());

  const Placement corner = At(anchor::TopRight, {-14, -22}, {Fit, Fit});
  row.NewLabelContainer = look::Tag(card, corner, look::Loud, core::Tr("MissionRowNewStatus")).Pill;
}

// The player's ship, circled by a pulse, over the mission to play now.
Widget& AddIndicator(GameObject& node) {
  auto& indicator = AddWidget<Drawing>(node, Fill(), [](Painter& painter, const Rect& box) {
    const auto pulse = static_cast<float>(glm::fract(Time::Now(Clock::Real) / 1.3));
    painter.DrawArc(box.Center(), NodeSize / 2 + 46 * pulse, 8, 0, 360, look::Lime.Faded(1 - pulse));
    painter.DrawArc(box.Center(), NodeSize / 2 + 3, 6, 0, 360, look::Lime);
  });
  look::Icon(indicator, Centered({84, 84}, {44, -62}), "ships/fighter").Object().Add<look::Bobbing>();
  return indicator;
}

}  // namespace

void BuildMissionSelection(Scene& scene) {
  Canvas& canvas = look::Layer(scene, "MissionSelection");
  auto& map = canvas.Object().Add<MissionSelectionScript>();
  canvas.Object().Add<core::SongIndexScript>(core::SongIndexScript::Story);
  map.Skies = Group(canvas);
  map.ScrollRect = AddWidget<ScrollView>(look::SafeBody(canvas), Fill({0, 0, 0, FooterHeight}),
                                         Column(0, {0, HeaderHeight + FadeHeight, 0, FadeHeight}));
  AddHeader(map, canvas);
}

ContentChapterScript& AddChapterBlock(MissionSelectionScript& map, const Chapter& chapter) {
  auto& block = AddWidget<ContentChapterScript>(
      *map.ScrollRect, Item(0, SignHeight + MissionRowScript::Height * chapter.Missions.size()), chapter.ChapterId);
  block.Object().SetSiblingIndex(0);
  block.Layout = Column();
  AddChapterSign(map, block, chapter);

  auto& sky = AddWidget<look::Sky>(*map.Skies, Fill(), SkyOf(chapter));
  sky.PlanetAt = SkyPlanetAt;
  sky.PlanetSize = SkyPlanetSize;
  sky.Alpha = 0;
  block.Scenery = sky;
  return block;
}

MissionRowScript& AddMissionRow(ContentChapterScript& block, const Mission& mission) {
  Widget& line = Group(block, Item(0, MissionRowScript::Height));
  line.Object().SetSiblingIndex(0);
  auto& row = line.Object().Add<MissionRowScript>(mission);
  Widget& route = Group(line, At(anchor::Right, {}, {2 * RouteInset, MissionRowScript::Height}));
  row.LevelGroup = Group(route, Centered(Vec2(NodeSize)));

  row.ConectorUp = look::Icon(*row.LevelGroup, Centered({12, MissionRowScript::Height}), "map/route");
  row.ConectorUp->Scales = Scaling::Stretch;
  row.ConectorUp->SetActive(false);
  row.ShipsInOrbit = AddWidget<Orbit>(*row.LevelGroup, Centered(Vec2(NodeSize + 52)), mission.MissionId * 137.f);
  AddPlate(row);

  auto& node = look::TapArea(*row.LevelGroup, Fill(), HANDLER(row, ButtonPressed));
  row.ButtonLevel = look::Panel(node, Fill(), {look::Night, NodeSize, 7, look::Ice, 7, look::Ink});
  row.ButtonLevelNumber = look::Label(node, Fill(), look::Heading());
  row.ButtonLockedIcon = look::Icon(node, Fill(28), "glyphs/lock", look::Mist);
  row.CurrentMissionIndicator = AddIndicator(node);
  return row;
}

}  // namespace frontend
