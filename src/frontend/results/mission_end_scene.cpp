/*
 * Builds the mission result screen: a crest with a star for each goal, the rows of goals, the
 * collected totals and the continue key. Both outcomes and each possible mark of a row are created
 * up front and stored in MissionEndScript, whose view code then switches on the ones that apply.
 * The delays of the stars and the marks come from the same two constants, so the rows keep step
 * with the crest.
 */
#include "core/audio/sound_fx_manager.h"
#include "core/tuning/constants.h"
#include "frontend/results/mission_end_script.h"
#include "frontend/results/result_view.h"
#include "frontend/story/story_screen.h"

namespace frontend {

using namespace engine;

namespace {

// Where a goal's socket sits relative to the middle of the crest, how large it is and how far it
// leans.
struct StarPlace {
  Vec2 Offset;
  float Size;
  float Tilt;
};

// The main goal's star stands in the middle.
const StarPlace StarPlaces[Mission::GoalCount] = {{{0, -8}, 150, 0}, {{-140, 18}, 112, -14}, {{140, 18}, 112, 14}};
// The stars fall one after another: goals 0, 1 and 2 start after 0.4, 0.68 and 0.96.
constexpr float FirstStarDelay = 0.4f;
constexpr float StarInterval = 0.28f;

// Drops its star into the socket when the screen opens, if the star is shown at all.
class StarLanding : public Component {
 public:
  StarLanding(float delay, ParticleView& sparks) : _delay(delay), _sparks(sparks) {}

 private:
  void Start() override {
    // The star begins unseen, turned and oversized, and the sequence below brings each of these
    // back to rest.
    Widget& star = *Object().Get<Widget>();
    star.Alpha = 0;
    star.Rotation = -70;
    Object().SetScale(2.6f);
    const auto land = [this] {
      core::SoundFxManager::PlayClip("sounds/FX/Star");
      _sparks->Emit(12);
    };
    // Scale, fade and turn run together. The fade takes 0.12 of the 0.22, so the star is fully
    // visible before it lands; sound and sparks come at the landing, and the punch follows.
    Play(Sequence()
             .Wait(_delay)
             .Then(ScaleTo(star, 1, 0.22f, Ease::InQuad))
             .With(FadeTo(star, 1, 0.12f))
             .With(TurnTo(star, 0, 0.22f))
             .Call(land)
             .Then(PunchScale(star, 0.18f, 0.4f))
             .RealTime());
  }

  float _delay;
  Ref<ParticleView> _sparks;
};

Widget& AddStar(GameObject& stars, int goal) {
  const StarPlace& place = StarPlaces[goal];
  Widget& socket = look::Icon(stars, Centered(Vec2(place.Size), place.Offset), "icons/star_dim");
  // The socket carries the tilt because the landing turns the star itself to 0. The dim socket is
  // also what remains when the star is hidden for a missed goal.
  socket.Rotation = place.Tilt;
  auto& sparks = AddWidget<ParticleView>(socket, Fill(),
                                         ParticleStyle{.Source = "fx/spark",
                                                       .Speed = {320, 620},
                                                       .Size = {26, 46},
                                                       .From = look::Gold,
                                                       .To = look::Paper,
                                                       .Drag = 3});
  Widget& star = look::Icon(socket, Fill(), "icons/star");
  star.Object().Add<StarLanding>(FirstStarDelay + StarInterval * static_cast<float>(goal), sparks);
  return star;
}

void AddHeader(Widget& body, MissionEndScript& result) {
  Widget& header = AddResultHeader(body);
  // The height of 236 is the star band of 160 plus the title band of 76, so the two do not
  // overlap.
  Widget& crest = Group(header, Centered({672, 236}));
  const Placement titlePlace = BottomBand(0, 76);

  // This container and the failed one fill the same space. UpdateView activates exactly one of
  // them.
  result.MissionAccomplishedContainer = Group(crest);
  look::Rays(*result.MissionAccomplishedContainer, Centered({1000, 1000}, {0, -40}));
  result.MissionAccomplishedText =
      look::Label(*result.MissionAccomplishedContainer, titlePlace, look::Banner().OneLine());
  result.MissionFailedContainer = Group(crest);
  result.MissionFailedText =
      look::Label(*result.MissionFailedContainer, titlePlace, look::Banner().In(look::Orange).OneLine());

  Widget& stars = Group(crest, TopBand(0, 160));
  for (int goal = 0; goal < Mission::GoalCount; ++goal) result.Objectives[goal].Star = AddStar(stars, goal);
}

void AddGoals(GameObject& column, MissionEndScript& result) {
  const GoalsPanel panel = AddGoalsPanel(column);
  result.ObjectivesTitleText = look::Tag(panel.Card, At(anchor::TopRight, {-24, -18}, {Fit, Fit}), look::Quiet).Text;
  for (int goal = 0; goal < Mission::GoalCount; ++goal) {
    MissionEndScript::Objective& objective = result.Objectives[goal];
    objective.Goal = panel.Rows[goal];
    Widget& row = *objective.Goal.Row;
    objective.Points = look::Label(row, Item(), look::Subheading().OneLine());
    objective.ImageOK = look::Icon(row, Item(48, 48), "icons/check");
    objective.ImageKO = look::Icon(row, Item(44, 44), "icons/cross");
    objective.DoneImage = look::Icon(row, Item(44, 44), "glyphs/check", core::Constants::COLOR_OBJECTIVE_DONE);
    // A mark enters 0.168 after its own star starts to fall: 0.568, 0.848 and 1.128 for the three
    // goals. DoneImage gets no entrance, as it marks a goal that was already committed.
    for (const Ref<Widget>& mark : {Ref<Widget>(objective.Points), objective.ImageOK, objective.ImageKO}) {
      mark->Object().Add<look::Entrance>(FirstStarDelay + StarInterval * (static_cast<float>(goal) + 0.6f));
    }
  }
}

}  // namespace

void BuildMissionEnd(Scene& scene) {
  const auto screen = StoryScreen(scene, "MissionEnd");
  auto& result = screen.Root.Add<MissionEndScript>();
  screen.Sky.PlanetSize = 0;

  AddHeader(screen.Body, result);
  AddGoals(screen.Body, result);
  Widget& lower = Group(screen.Body, Item(), Column());
  AddCollectedPanel(lower, result);
  // The quest panel is added to this group later, so it joins the collected totals and stays apart
  // from the continue key.
  result.QuestProgressionContainer = lower;
  result.ButtonLabelText = AddContinueKey(screen.Body, HANDLER(result, ContinueButtonPressed));
  WhenBarIsShown(result, [&result] { result.ProgressBarAnimation(); });
}

}  // namespace frontend
