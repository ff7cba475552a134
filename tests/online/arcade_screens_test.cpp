/*
 * Plays the arcade mode through its widgets, from the home screen through naming, sign-in and
 * lobby to the end of a run, and checks what the player sees and what the record keeps. Options
 * and settings files are prepared before StartAtHome, because they take effect when the game
 * starts. A second StartAtHome stands for a restart, or for another device when it names another
 * folder. The fixtures with a server of their own keep its files beside the devices' folders, so
 * accounts and scores outlast a restart of the game.
 */
#include "arcade_fixture.h"
#include "core/save/progress_codec.h"
#include "engine/ui/input_field.h"
#include "online/sign_in/apple_sign_in_controller.h"
#include "platform/backend/backend_connection.h"
#include "platform/storage/data_folder.h"
#include "support/faulty_server.h"

namespace online {
namespace {

using namespace std::chrono_literals;
using core::Record;
using core::Tr;
using tests::Fault;

// The name grows over three entries because typing adds to what the field already holds: "Zé" is
// refused, "b" makes it "Zéb", and after the restart of the dialog "ra" makes it "Zébra". The é
// takes two bytes in UTF-8, so a length counted in bytes would give "Zé" three and let it pass.
TEST_F(ArcadeTest, ANewPlayerIsWelcomedNamedAndKnownAgainAfterARestart) {
  StartAtHome("data", [] { Record().FirsTimeArcadeTutorialDone = false; });
  EXPECT_TRUE(Shows(Tr("HomeArcadeEncourageEnterArcadeText")));
  Tap("LoadTodayMission");
  Tap("ContinueAction");
  SaveName("Zé");
  AwaitText(Tr("ArcadeBeginNameAlertText"));
  Tap("ButtonAction");
  // A refused name must not leave an account behind; the player id appears once a name is
  // accepted.
  EXPECT_EQ(PlayFab().PlayFabPlayerId, "");
  SaveName("b");
  AwaitLobby();
  EXPECT_TRUE(Shows("Zéb"));

  Tap("SettingsAction");
  SaveName("ra");
  AwaitLobby();
  EndRunWith(5, 0);
  Await("GameOverContinueButtonPressed");
  StartAtHome();
  EXPECT_TRUE(Shows("#1"));
  EXPECT_TRUE(Shows("Zébra"));
}

TEST_F(ArcadeTest, TheSocialDialogForgivesMistakesAndItsSignInLasts) {
  StartAtHome();
  EnterArcade();
  Tap("FbConnectButtonAction");
  Tap("CancelSignInAction");
  Tap("FbConnectButtonAction");
  // "short" is refused with the dialog still open and the passphrase field still taking keys, so
  // the next Type completes it to "short no more".
  FillSignInDialog("Ada", "short");
  EXPECT_TRUE(Shows(Tr("SignInShortPassphrase")));
  Game->Type(" no more");
  Tap("SignInAction");
  Game->Until("ArcadeEditUsername");
  EXPECT_EQ(Game->FindWidget("BackAction"), nullptr);
  // Nothing is typed, so the name that the sign-in brought along is saved as it stands.
  SaveName("");
  AwaitLobby();
  EXPECT_TRUE(Shows("Ada"));

  const std::string player = PlayFab().PlayFabPlayerId;
  StartAtHome();
  // The same id after a restart shows that the player was signed in again and not registered anew.
  EXPECT_EQ(PlayFab().PlayFabPlayerId, player);
  EXPECT_TRUE(Record().PreviouslyLoggedWithFacebook);
}

// Two devices on one server, whose clock stands still: once the name has to wait it waits for good.
class SharedArcadeTest : public ArcadeTest {
 protected:
  // Members are built before this body runs, so Server already has its address here.
  SharedArcadeTest() { Options.Platform.Server = Server.Url(); }

  // Makes one attempt and returns once it is answered. Without the wait the next guess would be
  // typed while the last was still under way.
  void TryPassphrase(std::string_view passphrase) {
    Tap("SignInPassphrase");
    Game->Type(passphrase);
    Tap("SignInAction");
    // Cleared by a refusal; gone with the dialog.
    Game->WaitFor(
        "the answer",
        [&] {
          // Looked up afresh on each poll, since an accepted passphrase destroys the dialog and a
          // kept pointer would dangle. A missing widget gives a null field, which ends the wait
          // too.
          auto* field = dynamic_cast<engine::InputField*>(Game->FindWidget("SignInPassphrase"));
          return !field || field->Value.empty();
        },
        20);
  }

  // Lies under Folder, which belongs to the base class and so exists first. The start time is cut
  // to whole seconds to fit the server's clock.
  tests::FaultyServer Server{Folder.Path() / "server", std::chrono::floor<std::chrono::seconds>(Options.Now)};
};

TEST_F(SharedArcadeTest, ANameThatWaitsAfterWrongPassphrasesMeetsTheWrongPassphraseAlert) {
  StartAtHome("first");
  EnterArcade();
  Tap("FbConnectButtonAction");
  FillSignInDialog("Ada");
  Game->Until("ArcadeEditUsername");

  StartAtHome("second");
  EnterArcade();
  Tap("FbConnectButtonAction");
  Tap("SignInName");
  Game->Type("Ada");
  // The wrong guesses use up the free attempts, so the right passphrase that follows is refused as
  // well, with the same alert as a wrong one.
  for (int guess = 0; guess < 6; ++guess) TryPassphrase("wrong horse");
  TryPassphrase(Passphrase);
  EXPECT_TRUE(Shows(Tr("SignInWrongPassphrase")));
  // Leaves time for a late closing of the dialog to show itself.
  Game->Wait(1);
  EXPECT_NE(engine::Find("SignInDialog"), nullptr);
}

TEST_F(ArcadeTest, PlatformSignInIsOfferedOnlyWhenSwitchedOnAndKeepsItsTokenOutOfTheFiles) {
  StartAtHome();
  EnterArcade();
  EXPECT_EQ(Game->FindWidget("AppleSignInButtonAction"), nullptr);

  // Written before the restart because the settings are read when the game starts.
  Folder.Write("settings.json", R"({"PlatformSignIn": true})");
  StartAtHome();
  EnterArcade();
  Tap("AppleSignInButtonAction");
  FillSignInDialog("Ada");
  Game->Until("ArcadeEditUsername");
  const std::string player = PlayFab().PlayFabPlayerId;
  const std::string token = AppleSignInController::IdentityToken;
  // Quits first, so that whatever is written on the way out is searched as well. The token is
  // copied before that, while it is surely set.
  Quit();
  for (const auto& file : std::filesystem::recursive_directory_iterator(Folder.Path())) {
    if (!file.is_regular_file()) continue;
    for (const std::string& secret : {token, std::string(Passphrase)}) {
      EXPECT_EQ(tests::ReadFile(file).find(secret), std::string::npos) << file;
    }
  }

  StartAtHome();
  EXPECT_EQ(PlayFab().PlayFabPlayerId, player);
  // The files were just shown not to hold the token, so the new start must have obtained it in
  // another way.
  EXPECT_NE(AppleSignInController::IdentityToken, "");
}

TEST_F(ArcadeTest, ARookieIsGivenTheDaysShipAndToldOfTheirLeagueOnce) {
  StartAtHome("data", [] { core::CurrentShip().Level = 10; });
  EnterArcade();
  SaveName("Ada");
  Game->Until("NewShipAnimation");
  Tap("ButtonAction");
  AwaitLobby();
  EXPECT_TRUE(Shows(Tr("ArcadeBeginTitle", Record().AllShips.at(1)->TypeName())));

  Tap("BackAction");
  AwaitText(Tr("HomeArcadeRookieUnlockedTitle"));
  Tap("ButtonAction");
  // The league title was acknowledged before this restart, so the home screen must now leave it
  // out.
  StartAtHome();
  EXPECT_TRUE(Shows(Tr("Segment2Daily")));
  EXPECT_FALSE(Shows(Tr("HomeArcadeRookieUnlockedTitle")));
}

TEST_F(ArcadeTest, AFightCostsEnergyThatStaysSpentAndWithoutEnoughOffersMore) {
  StartAtHome();
  JoinByName("Ada");
  core::CurrentShip().Energy->SpentEnergy(35);
  Tap("FightAction");
  Game->Wait(6);  // past an autosave, so that only the fight can mark the record
  Tap("FightAction");
  // Going to the background makes the game save, and Flush brings a write that is still pending
  // into the file before the test reads it.
  Game->Background(1);
  platform::Data().Flush();
  const std::string saved = tests::ReadFile(Folder.Path() / "data/saveGame.gd");
  EXPECT_EQ(core::ByteArrayToProgress(saved)->AllShips[0]->Energy->CurrentEnergy(), 5);

  StartAtHome();
  EnterArcade();
  // The restart must not refund the fight: 5 energy is left, too little for another one, so the
  // offer opens.
  Tap("FightAction");
  Game->Until("outOfEnergy");
}

TEST_F(ArcadeTest, OnlyABetterPlaceShowsTheRowsAroundThePlayer) {
  const tests::FaultyServer server(Folder.Path() / "server", std::chrono::floor<std::chrono::seconds>(Options.Now));
  Options.Platform.Server = server.Url();
  // Ends a run with that score, leaves the game over screen and tells whether the scene with the
  // surrounding rows follows.
  const auto movesUp = [&](int score) {
    EndRunWith(score, 0);
    Tap("GameOverContinueButtonPressed");
    Game->Wait(2);
    return Game->HasScene("ArcadeEnd");
  };
  StartAtHome("Ada");
  JoinByName("Ada");
  EXPECT_FALSE(movesUp(50));
  StartAtHome("Bob");
  JoinByName("Bob");
  // Ada holds 50. Bob's 0 stays below her and his 50 only draws level, which leaves the places as
  // they were; 51 passes her and brings up the rows.
  EXPECT_FALSE(movesUp(0));
  EXPECT_FALSE(movesUp(50));
  EXPECT_TRUE(movesUp(51));
  EXPECT_THAT(Game->Texts(), testing::IsSupersetOf({"Bob", "51", "Ada", "50"}));
  Tap("ContinueNextScene");
  Game->WaitFor("the next screen", [&] { return !Game->HasScene("ArcadeEnd"); });
}

TEST_F(ArcadeTest, TheCountdownStopsAtZero) {
  // Starts so close to the end of the day that the 60 seconds below use up the rest, where a
  // countdown without a lower bound would go negative.
  Options.Now += 11h + 59min;
  StartAtHome();
  JoinByName("Ada");
  Game->Wait(60);
  EXPECT_TRUE(Shows(Tr("ArcadeBeginSubtitleCountdownToday", "00:00:00")));
}

class FaultyArcadeTest : public ArcadeTest, public testing::WithParamInterface<Fault> {
 protected:
  FaultyArcadeTest() { Options.Platform.Server = Server.Url(); }

  // Spoils the step, does what needs it, and presses the alert's button.
  void ExpectAlert(const char* step, const std::function<void()>& act) {
    SCOPED_TRACE(step);
    // A stalled call ends only by its timeout, so the wait is shortened; the other faults show
    // themselves without it.
    if (GetParam() == Fault::Stalls) platform::Backend().Timeout = 500ms;
    Server.Spoil(step, GetParam());
    act();
    AwaitText(Tr("ModalAlertNoInternetText"));
    // The server is healed and the timeout put back before the button is pressed, since the screen
    // it leads to may call the server again.
    Server.Spoil("", {});
    platform::Backend().Timeout = 10s;
    Tap("ButtonAction");
  }

  tests::FaultyServer Server{Folder.Path() / "server", std::chrono::floor<std::chrono::seconds>(Options.Now)};
};

TEST_P(FaultyArcadeTest, EveryStepEndsInTheAlertAndARunKeepsItsEarnings) {
  StartAtHome();
  // Both steps belong to saving a name, so a newcomer meets them in this order: first the account,
  // then its name.
  for (const char* step : {"LoginWithCustomId", "UpdateDisplayName"}) {
    EnterArcade();
    ExpectAlert(step, [&] { SaveName("Ada"); });
    Game->Until("NewHome");
  }
  for (const char* step : {"GetArcadeLevel", "GetSegmentedLeaderboard"}) {
    ExpectAlert(step, [&] { EnterArcade(); });
    Game->Until("NewHome");
  }
  EnterArcade();
  ExpectAlert("GetPlayerProfile", [&] { Tap("SettingsAction"); });
  AwaitLobby();

  const auto gold = Record().TotalGoldAmount;
  // The two runs fail at different steps, yet both count: gold rises by 2 * 40 = 80 and experience
  // to 2 * 100 = 200, as checked after the restart.
  for (const char* step : {"GetSegmentedLeaderboard", "UploadArcadeScore"}) {
    ExpectAlert(step, [&] { EndRunWith(40, 100); });
    Await("GameOverContinueButtonPressed");
  }
  // Spoils the whole interface, so the earnings found below must come from the device's own
  // record. A stall would hold the start for the full timeout, hence the quicker hang-up in its
  // place.
  Server.Spoil("api", GetParam() == Fault::Stalls ? Fault::HangsUp : GetParam());
  StartAtHome();
  EXPECT_EQ(Record().TotalGoldAmount, gold + 80);
  EXPECT_EQ(core::CurrentShip().Experience, 200);
}

// Each attempt on a device of its own, so that it meets the steps before its fault as a newcomer would.
TEST_P(FaultyArcadeTest, EveryStepOfASocialSignInEndsInTheAlert) {
  // Counts on through both loops, device1 to device6 and then device7 to device9, so that no
  // folder is used twice.
  int device = 0;
  for (const char* step : {"SignInWithPassphrase", "GetIdentity", "LoginWithSocial", "GetPlayerCombinedInfo",
                           "UpdateAvatarUrl", "LinkCustomId"}) {
    StartAtHome("device" + std::to_string(++device));
    EnterArcade();
    ExpectAlert(step, [&] {
      Tap("FbConnectButtonAction");
      FillSignInDialog("Ada");
    });
    Game->Until("NewHome");
  }
  // These players already have an account by name, so signing in links the social identity to it
  // instead of logging in with it.
  for (const char* step : {"LinkSocial", "GetPlayerCombinedInfo", "UpdateAvatarUrl"}) {
    StartAtHome("device" + std::to_string(++device));
    JoinByName("Bob");
    ExpectAlert(step, [&] {
      Tap("FriendsLeaderboardAction");
      Tap("ConnectAction");
      FillSignInDialog("Bobby");
    });
    Game->Until("NewHome");
  }
}

// Runs both parameterised tests once per fault, which makes six tests.
INSTANTIATE_TEST_SUITE_P(Faults, FaultyArcadeTest, testing::Values(Fault::HangsUp, Fault::Stalls, Fault::Rubbish));

}  // namespace
}  // namespace online
