/*
 * Runs the scene engine frame by frame and checks lifetimes, callback order, scene loads and
 * animator states. Callbacks append words to one shared trace, some from a component that logs its
 * own lifecycle and some from small note-taking lambdas, so an expectation compares both what ran
 * and in which order. Invokes, tweens, routines, mail and loads are queued first and expected to
 * show once frames run.
 */
#include <gmock/gmock.h>

#include "engine/base/event.h"
#include "engine/base/mailbox.h"
#include "engine/scene/animator.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Tracer : public Component {
 public:
  explicit Tracer(Trace& trace) : _trace(trace) {}

  // Logged by Awake, so the trace tells whether a template's callback had set it before Awake ran.
  std::string Wired = "unwired";

 private:
  void Awake() override { _trace.push_back("awake " + Wired); }
  void Start() override { _trace.push_back("start"); }
  void FixedUpdate() override { _trace.push_back("fixed"); }
  void Update() override { _trace.push_back("update"); }
  void LateUpdate() override { _trace.push_back("late"); }

  // Refers to the test's own trace, which has to outlive the component.
  Trace& _trace;
};

// Loops for ever, so it ends only from outside, with its owner. The await stands before the
// increment, so starting the routine leaves the count alone and each resumption adds one. The
// count is held by reference and must outlive the routine.
Routine Count(int& count) {
  for (;;) {
    co_await NextFrame;
    ++count;
  }
}

class SceneTest : public EngineTest {
 protected:
  // The lambda accepts whatever arguments a callback is given and drops them, so one helper fits
  // events, mail, tweens and loads. It copies the word but points to the fixture.
  auto Note(std::string what) {
    return [this, what](auto&&...) { Seen.push_back(what); };
  }

  Trace Seen;
};

TEST_F(SceneTest, DestroyingNullsHandlesAndLeavesParentAndSearchesAtOnce) {
  GameObject& parent = NewObject();
  GameObject& doomed = parent.AddChild("Doomed");
  doomed.SetTag("Foe");
  // Sits one level below the destroyed object, to show that destruction reaches down the tree.
  const Ref<Component> deep = doomed.AddChild("Deep").Add<Component>();

  Destroy(doomed);
  EXPECT_FALSE(deep);
  EXPECT_THAT(parent.Children(), IsEmpty());
  EXPECT_FALSE(Find("Deep") || FindWithTag("Foe"));
  EXPECT_EQ(doomed.Name(), "Doomed") << "its memory lasts to the end of the frame";

  RunFrames();
  // New components may land in the memory just freed, where a handle that went by address alone
  // would seem alive again.
  for (int i = 0; i < 8; ++i) NewObject().Add<Component>();
  EXPECT_FALSE(deep) << "a reused slot must not revive the handle";
}

TEST_F(SceneTest, NothingRunsAfterItsOwnerIsGone) {
  auto& owner = NewObject().Add<Component>();
  int resumed = 0;
  Event<> event;
  owner.Invoke(0, Note("call"));
  owner.Play(Sequence().Call(Note("tween")).OnKill(Note("kill")));
  owner.StartRoutine(Count(resumed));
  event.Subscribe(owner, Note("event"));
  Mailbox::Post(owner, Note("answer"));
  auto owned = owner.Owned(Note("owned"));

  // No frame has run yet, so everything above is still pending. The trace must stay empty even of
  // the kill note: a tween that goes with its owner does not report it.
  Destroy(owner);
  RunFrames(3);
  event.Raise();
  // Called by hand after the owner's end, so the wrapper itself has to withhold the note.
  owned();
  EXPECT_THAT(Seen, IsEmpty());
  EXPECT_EQ(resumed, 0);
}

TEST_F(SceneTest, AFrameRunsInThePromisedOrderOnAFullyWiredTemplate) {
  // One frame at this rate has to hold exactly one fixed step, as the expected trace has a single
  // entry for it.
  FrameRate = 49;
  auto& tracer = *Instantiate([&](GameObject& object) { object.Add<Tracer>(Seen).Wired = "wired"; }).Get<Tracer>();
  // Played before the plain tween yet expected after it, so the late mark decides and not the
  // order of playing.
  tracer.Play(Sequence().Call(Note("late tween")).Late());
  tracer.Play(Sequence().Call(Note("tween")));
  tracer.Invoke(0, Note("call"));
  Mailbox::Post(tracer, Note("answer"));
  EXPECT_THAT(Seen, ElementsAre("awake wired"));

  RunFrames();
  EXPECT_THAT(Seen,
              ElementsAre("awake wired", "answer", "start", "fixed", "update", "call", "tween", "late", "late tween"));
}

TEST_F(SceneTest, AnInactiveObjectKeepsItsCallsAndTweensButNotItsRoutinesOrUpdates) {
  auto& tracer = NewObject("Sleeper").Add<Tracer>(Seen);
  int resumed = 0;
  tracer.StartRoutine(Count(resumed));
  RunFrames(2);
  // Drops the first start entry, so that one found at the end would mean a second Start.
  Seen.clear();
  tracer.Invoke(0.05f, Note("call"));
  tracer.Play(Sequence().Wait(0.1f).Call(Note("tween")));

  tracer.SetActive(false);
  EXPECT_FALSE(Find("Sleeper"));
  RunFor(0.2);
  EXPECT_THAT(Seen, ElementsAre("call", "tween"));

  tracer.SetActive(true);
  RunFrames(2);
  // The two frames before the pause gave 2. Two more frames have run since, so a routine that was
  // merely paused would have counted further.
  EXPECT_EQ(resumed, 2);
  EXPECT_THAT(Seen, testing::Contains("update").Times(2));
  EXPECT_THAT(Seen, testing::Not(testing::Contains("start")));
}

TEST_F(SceneTest, ALoadReportsAfterEveryStartAndASingleLoadCancelsOverlaysUnderWay) {
  Catalog["Home"] = [&](Scene& scene) { scene.Add("").Add<Tracer>(Seen); };
  Catalog["Store"] = [](Scene& scene) { scene.Add("Shelf"); };
  const Ref<GameObject> local = NewObject(), kept = NewObject();
  kept->KeepAcrossScenes();

  // Still under way when the single load is asked for, which cancels it: its note must not appear,
  // nor its scene be found.
  Scenes::LoadAdditive(Engine, "Store", Note("store"));
  Scenes::Load(Engine, "Home", Note("home"));
  EXPECT_THAT(Seen, IsEmpty());
  RunFrames();
  // The load's note falls after Start and before the first Update, so a load callback can count on
  // started components.
  EXPECT_THAT(Seen, ElementsAre("awake unwired", "start", "home", "update", "late"));
  EXPECT_TRUE(kept && !local && !Scenes::Find("Store"));

  Scenes::LoadAdditive(Engine, "Store");
  RunFrames();
  EXPECT_TRUE(Find("Shelf"));
  Scenes::Unload(Engine, "Store");
  RunFrames();
  EXPECT_FALSE(Find("Shelf"));
  EXPECT_EQ(Scenes::Active().Name(), "Home");
}

TEST_F(SceneTest, UsingANullHandleIsLoggedAsABugAndCostsOnlyThatCallback) {
  auto& owner = NewObject().Add<Component>();
  owner.Invoke(0, [] { Ref<GameObject>()->SetActive(true); });
  owner.Invoke(0, Note("next"));
  RunFrames();
  // Takes the entries out while checking them, so that none of these expected bugs is left behind.
  EXPECT_THAT(std::exchange(Bugs, {}), ElementsAre(testing::HasSubstr("GameObject")));
  EXPECT_THAT(Seen, ElementsAre("next"));
}

TEST_F(SceneTest, AnAnimatorEntersStatesByParameterAndDropsTheEventsOfTheOneItLeft) {
  auto& animator = NewObject().Add<Animator>();
  for (const char* state : {"Open", "Shut"})
    animator.AddState(state, [this, state] { return Sequence().Wait(0.1f).Call(Note(state)); });
  animator.When("Door", 1, "Open");
  animator.When("Door", 0, "Shut");

  animator.SetInteger("Door", 1);
  RunFor(0.05);
  // Open would note itself after 0.1 s but is left at 0.05 s, so its call must be dropped. Shut
  // then has ample time for its own.
  animator.SetInteger("Door", 0);
  RunFor(0.5);
  EXPECT_THAT(Seen, ElementsAre("Shut"));
}

}  // namespace
}  // namespace tests
