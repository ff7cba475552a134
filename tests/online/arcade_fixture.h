// The whole game with the arcade unlocked, and the steps that a player takes through its screens.
#pragma once

#include "core/flow/transitions_controller.h"
#include "economy/quests/challenge_controller.h"
#include "engine/ui/widget.h"
#include "online/backend/play_fab_controller.h"
#include "support/game_test.h"
#include "support/server_process.h"

namespace online {

class ArcadeTest : public tests::GameTest {
 protected:
  static constexpr const char* Passphrase = "correct horse";

  // The real backend, its clock set to the games'. A later start is on another port.
  void StartServer() {
    const auto offset = std::chrono::floor<std::chrono::seconds>(Options.Now - std::chrono::system_clock::now());
    Server.reset();
    Server.emplace(Folder.Path() / "server",
                   std::vector<std::string>{"--port", "0", "--clock-offset=" + std::to_string(offset.count())});
    Options.Platform.Server = Server->Url();
  }

  // Each device has a data folder of its own. `prepare` may change the record before the home screen opens.
  void StartAtHome(const std::string& device = "data", const std::function<void()>& prepare = {}) {
    Quit();
    Options.Platform.DataFolder = Folder.Path() / device;
    LaunchWithRecord();
    core::Progress& record = core::Record();
    record.TutorialComboDone = record.QuestTutorialDone = record.FirsTimeArcadeTutorialDone = true;
    for (const int chapterQuest : {5211, 5200}) {
      economy::ChallengeController::GetAchievement(chapterQuest)->_dateLastCompleted = Game->Clock().UtcNow();
    }
    if (prepare) prepare();
    GoHomeFromIntro();
    Game->Wait(0.5);
  }

  bool CanTap(std::string_view name) const {
    engine::Widget* widget = Game->FindWidget(name);
    return widget && widget->SeenAlpha() > 0.5f && Game->ReachablePixel(*widget) && !core::Transitions().IsBusy();
  }

  void Await(std::string_view name) {
    Game->WaitFor(
        name, [&] { return CanTap(name); }, 20);
  }

  void Tap(std::string_view name) {
    Await(name);
    Game->Tap(name);
  }

  bool Shows(const std::string& text) const { return std::ranges::count(Game->Texts(), text) > 0; }

  void AwaitText(const std::string& text) {
    Game->WaitFor(
        text, [&] { return Shows(text); }, 20);
  }

  void AwaitLobby() {
    Await("SettingsAction");
    Game->Wait(1);
  }

  void EnterArcade() {
    Tap("LoadTodayMission");
    Game->Until("ArcadeBegin");
  }

  void SaveName(std::string_view name) {
    Await("SaveButtonAction");
    Game->Type(name);
    Game->Tap("SaveButtonAction");
  }

  void JoinByName(std::string_view name) {
    EnterArcade();
    SaveName(name);
    AwaitLobby();
  }

  void FillSignInDialog(std::string_view name, std::string_view passphrase = Passphrase) {
    Tap("SignInName");
    Game->Type(name);
    Tap("SignInPassphrase");
    Game->Type(passphrase);
    Tap("SignInAction");
  }

  // For tests of what follows a run, without flying one.
  void EndRunWith(int gold, int xp) {
    core::Scenes().LoadArcadeLevel("Arcade1");
    Game->Until("Arcade1");
    core::Status().AddCurrentActionLoopGoldAmount(gold, 1);
    core::Status().AddCurrentActionLoopPointsAmount(xp, 1);
    core::Scenes().EndActionLoop(true);
    Game->Until("ArcadeEnd");
  }

  std::optional<tests::ServerProcess> Server;
};

}  // namespace online
