/*
 * Plays the whole prologue as a new player would, from the consent screen to the home screen, and
 * checks the order of screens passed. PlayToTheHomeScreen is the loop: Screen names where the game
 * has settled, and GoOn flies the run or taps the key that leads on. The test then restarts the
 * game and compares the saved progress with what it was before.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "bot/bot.h"
#include "frontend/story/chapter_controller.h"
#include "support/game_test.h"

namespace tests {
namespace {

using core::Record;
using testing::Contains;

// A new player, with nothing but the pointer.
class Prologue : public GameTest {
 protected:
  // The single scene, once it has opened and its panels have come to rest.
  std::string Screen() {
    Game->Wait(1.5);
    return core::Scenes().CurrentScene();
  }

  void Consent() {
    Game->Until("GDPR");
    Game->Wait(1);
    Game->Tap("CheckBoxAction");
    Game->Tap("ContinueAction");
  }

  // Takes the way on that the screen offers.
  void GoOn(const std::string& screen) {
    // Maps a scene to the key that leaves it. A screen missing here makes at() throw, so a new
    // screen on the way has to be added.
    static const std::map<std::string, const char*> Keys = {
        {"WelcomeFirstTime", "ButtonAction"},    {"MissionEnd", "ContinueButtonPressed"},
        {"TutShipIncomplete", "ButtonAction"},   {"TutShipNewDiagonals", "ButtonAction"},
        {"TutShipNew3cards", "ButtonAction"},    {"RaisedLevel", "MainAction"},
        {"SuppliesRecovered", "ContinueAction"}, {"MissionSelection", "ContinueButtonAction"},
        {"LevelBegin", "FightButton"},           {"ChapterCompleted", "ContinueButtonAction"},
    };
    // Runs come first because their scenes, such as Mission41, have no entry among the keys.
    if (core::Hub().IsRunOnScreen()) {
      bot::Autoplay(*Game);
      return;
    }
    Game->Tap(Keys.at(screen));
  }

  // The screens that were passed.
  std::vector<std::string> PlayToTheHomeScreen() {
    // Caps the loop, so a game that circles between screens ends the test with a failure instead
    // of hanging it.
    constexpr size_t Patience = 150;
    std::vector<std::string> passed;
    for (std::string screen = Screen(); screen != "NewHome" && passed.size() < Patience; screen = Screen()) {
      passed.push_back(screen);
      GoOn(screen);
    }
    return passed;
  }
};

TEST_F(Prologue, AFreshInstallPlaysFromConsentToTheChaptersEndAndFindsItAgain) {
  Launch();
  Consent();
  Game->Until("IntroAnimation");
  Game->Until("WelcomeFirstTime");

  std::vector<std::string> passed = PlayToTheHomeScreen();
  // Printing the screens passed shows where the bot got stuck.
  ASSERT_EQ(Screen(), "NewHome") << testing::PrintToString(passed);
  EXPECT_THAT(passed, testing::IsSupersetOf({"RaisedLevel", "SuppliesRecovered"}));

  // When levels and boxes come depends on how the bot flies.
  std::erase_if(passed, [](const auto& screen) { return screen == "RaisedLevel" || screen == "SuppliesRecovered"; });
  std::vector<std::string> expected = {"WelcomeFirstTime", "Mission41", "MissionEnd", "TutShipIncomplete"};
  // Missions 42 and 43 follow without a visit to the map. Mission 44, for example, adds
  // MissionSelection, LevelBegin, TutShipNewDiagonals, Mission44 and MissionEnd.
  for (int id = 42; id <= 50; ++id) {
    if (id > 43) expected.push_back("MissionSelection");
    expected.push_back("LevelBegin");
    if (id == 44) expected.push_back("TutShipNewDiagonals");
    if (id == 48) expected.push_back("TutShipNew3cards");
    expected.insert(expected.end(), {"Mission" + std::to_string(id), "MissionEnd"});
  }
  expected.push_back("ChapterCompleted");
  EXPECT_EQ(passed, expected);
  EXPECT_GT(Record().TotalGoldAmount, core::Constants::INITIAL_GOLD);

  // Gathers missions, warehouse, gold, level, experience and deck into one value. It reads the
  // record anew on each call, so the same lambda serves before and after the restart.
  const auto achieved = [this] {
    const nlohmann::json record = Game->State()["progress"];
    return nlohmann::json{record.at("missionStatus"),     record.at("wareHouse"),
                          Record().TotalGoldAmount,       core::CurrentShip().Level,
                          core::CurrentShip().Experience, core::CurrentShip().ShipDeck.FullDeck};
  };
  const nlohmann::json before = achieved();
  RestartAtHome();
  EXPECT_EQ(achieved(), before);
  EXPECT_TRUE(core::Story().Chapters.front().CheckIfChapterIsFinished());
  EXPECT_THAT(Game->Texts(), Contains(testing::HasSubstr(core::Story().Chapters[1].ChapterName())));
}

}  // namespace
}  // namespace tests
