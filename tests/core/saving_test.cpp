/*
 * Saves, loads, deletes and migrates the record through the hub, then looks at the file, the cloud
 * copy or the loaded record to see which state survived. A change is made in Record() and marked
 * or forced out by PersistCurrentProgress; a marked one reaches the disk when the autosave runs or
 * the game goes to the background. Cloud requests are answered later, so a test has to call Settle
 * before it looks at their outcome. Reload imitates a launch within one process, while the last
 * test launches the game anew.
 */
#include <sys/resource.h>

#include <csignal>

#include "core/save/migration_controller.h"
#include "core/save/progress_codec.h"
#include "core/save/save_controller.h"
#include "platform/backend/cloud_saves.h"
#include "platform/storage/data_folder.h"
#include "support/faulty_server.h"
#include "support/game_test.h"
#include "support/hub_test.h"

namespace core {
namespace {

using enum ShipType;
using platform::Data;

constexpr auto SaveFile = "saveGame.gd";

std::string Sample(int version) { return tests::ReadFile(tests::Fixture(fmt::format("saves/version-{}.gd", version))); }

// While it lives, no file can grow beyond a kilobyte.
class FullDisk {
 public:
  // Lowers the soft limit alone. The hard limit stays as it was, so the destructor can raise the
  // soft one again without privileges.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit tight{1024, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    // The limit goes back first: with the old handler in place under the tight limit, a write
    // could still end the process.
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _before;
  // Member initializers run before the constructor's body, so the signal is ignored by the time
  // the limit drops. A write past it then fails with an error instead of killing the process.
  sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

class Saving : public tests::HubTest {
 protected:
  static SaveController& Saves() { return *Hub().SaveController; }
  // Flushes first, so that a write still under way counts, and decodes the file itself instead of
  // trusting the record in memory.
  static int64_t GoldOnDisk() {
    Data().Flush();
    return ByteArrayToProgress(Data().Read(SaveFile).value())->TotalGoldAmount;
  }

  // Without forced the change is merely marked and waits for the autosave; with it the save is
  // started at once.
  static void SetGold(int64_t gold, bool forced = false) {
    Record().TotalGoldAmount = gold;
    Status().PersistCurrentProgress(forced);
  }

  void Settle() {
    // An answer can lead to a further request, which a single round would leave open.
    for (int call = 0; call < 3; ++call) AwaitAnswers();
  }

  // What the next launch would do.
  void Reload() {
    Status().ResetApp();
    Hub().LoadSaveGame();
    Settle();
  }

  void LoadSample(int version) {
    Data().Write(SaveFile, Sample(version));
    Reload();
  }

  void PutInCloud(const std::string& bytes) {
    platform::CloudSaves::Commit(Hub(), SaveFile, bytes, [](auto) {});
    Settle();
  }

  std::string CloudBytes() {
    std::string copy;
    platform::CloudSaves::Read(Hub(), SaveFile, [&](auto, std::string bytes) { copy = bytes; });
    // The callback writes into the local copy, so it must have run before this function returns.
    Settle();
    return copy;
  }
};

TEST_F(Saving, AutosavesOnlyWhatIsMarkedAndOnRealTime) {
  EXPECT_EQ(GoldOnDisk(), 1000);
  engine::Time::SetScale(0);
  // Changed but not marked, so six seconds pass without a save. The later 2 is marked and gets
  // written although game time stands still.
  Record().TotalGoldAmount = 1;
  RunFor(6);
  EXPECT_EQ(GoldOnDisk(), 1000);

  SetGold(2);
  EXPECT_EQ(GoldOnDisk(), 1000);
  RunFor(5);
  EXPECT_EQ(GoldOnDisk(), 2);
}

TEST_F(Saving, GoingToTheBackgroundSavesWhatIsPending) {
  SetGold(7);
  Engine.SetInBackground(true);
  EXPECT_EQ(GoldOnDisk(), 7);
}

// A game stopped while its save was under way left the record in a draft beside the file; a power cut may have cut a
// later draft short.
TEST_F(Saving, ASaveUnderWayWhenTheGameWasStoppedIsTheOneLoaded) {
  Saves().SetCurrentSaveType(SaveType::Local);
  SetGold(6, true);
  EXPECT_EQ(GoldOnDisk(), 6);
  Record().TotalGoldAmount = 5;
  // The later time lets the draft win over the file. Its gold is the lower of the two, 5 against
  // 6, so the amount cannot be what decides.
  Record().LastUpdatedOn = engine::Time::UtcNow();
  const std::string five = ProgressToByteArray(Record());
  std::ofstream(Data().Path() / ".saveGame.gd.100.draft", std::ios::binary) << five;
  // The higher number makes this the later draft, but half a record cannot be decoded, so loading
  // has to fall back to draft 100.
  std::ofstream(Data().Path() / ".saveGame.gd.101.draft", std::ios::binary) << five.substr(0, five.size() / 2);
  Reload();
  EXPECT_EQ(Record().TotalGoldAmount, 5);
  EXPECT_EQ(GoldOnDisk(), 5);
  EXPECT_THAT(Data().Unfinished(SaveFile, MaxSaveBytes), testing::IsEmpty());
}

TEST_F(Saving, AFullDiskKeepsTheOldFileAndTheChangeIsWrittenLater) {
  {
    FullDisk full;
    SetGold(7, true);
    RunFor(6);
  }
  // Both the forced save and the autosave have failed by now, and neither may have touched the old
  // file. The change must still be marked, or the next five seconds would not write the 7.
  EXPECT_EQ(GoldOnDisk(), 1000);
  RunFor(5);
  EXPECT_EQ(GoldOnDisk(), 7);
}

TEST_F(Saving, DamagedFilesAreSetAsideOneBesideTheOther) {
  for (const char* rubbish : {"first", "second"}) {
    SetGold(7);
    Data().Write(SaveFile, rubbish);
    Reload();
    EXPECT_EQ(Record().TotalGoldAmount, 1000);
  }
  EXPECT_EQ(Data().Read("saveGame.gd.damaged"), "first");
  EXPECT_EQ(Data().Read("saveGame.gd.damaged.2"), "second");
}

TEST_F(Saving, AFileThatCannotBeReadAtAllIsSetAsideAndSavingGoesOn) {
  SetGold(7);
  Data().Remove(SaveFile);
  // A directory under the file's name exists but cannot be read as a file. The real file has to go
  // first to make room for it.
  std::filesystem::create_directory(Options.DataFolder / SaveFile);
  Reload();
  EXPECT_EQ(Record().TotalGoldAmount, 1000);
  EXPECT_TRUE(std::filesystem::is_directory(Options.DataFolder / "saveGame.gd.damaged"));

  SetGold(8, true);
  EXPECT_EQ(GoldOnDisk(), 8);
}

TEST_F(Saving, AFileFarLargerThanAnyRecordIsSetAsideUnread) {
  constexpr std::uintmax_t Huge = 100'000'000'000;
  SetGold(7, true);
  // A write that finished after the resize would put a file of normal size back.
  Data().Flush();
  std::filesystem::resize_file(Options.DataFolder / SaveFile, Huge);  // sparse: it takes no room on the disk
  Reload();
  EXPECT_EQ(Record().TotalGoldAmount, 1000);
  EXPECT_EQ(Data().Size("saveGame.gd.damaged"), Huge);

  SetGold(8, true);
  EXPECT_EQ(GoldOnDisk(), 8);
}

TEST_F(Saving, ACloudSaveAlsoWritesTheFileAndTheCloudCopyIsTheOneLoaded) {
  Saves().SetCurrentSaveType(SaveType::PlayGames);
  SetGold(7, true);
  EXPECT_EQ(GoldOnDisk(), 7);

  // This sample holds 12345, so the 7 loaded below can only have come from the cloud.
  Data().Write(SaveFile, Sample(17));
  Reload();
  EXPECT_EQ(Record().TotalGoldAmount, 7);
}

// The game stopped after the file was written and before the cloud copy was.
TEST_F(Saving, AFileSavedAfterTheCloudCopyIsTheOneLoadedAtLaunch) {
  Saves().SetCurrentSaveType(SaveType::PlayGames);
  SetGold(7, true);
  Settle();
  // Puts a second between the two saves, so the file is clearly the later one. Saving as Local
  // then leaves the cloud copy at 7.
  RunFor(1);
  Saves().SetCurrentSaveType(SaveType::Local);
  SetGold(8, true);
  Saves().SetCurrentSaveType(SaveType::PlayGames);

  std::shared_ptr<Progress> cloud;
  Saves().LoadCloud([&](bool, auto progress) { cloud = progress; });
  Settle();
  ASSERT_TRUE(cloud);
  EXPECT_EQ(cloud->TotalGoldAmount, 7);
  Reload();
  EXPECT_EQ(Record().TotalGoldAmount, 8);
}

TEST_F(Saving, AnEmptyCloudFallsBackToTheFileOnlyAtLaunch) {
  Saves().SetCurrentSaveType(SaveType::PlayGames);
  LoadSample(17);
  EXPECT_EQ(Record().TotalGoldAmount, 12345);

  std::vector<std::string> answers;
  // The second call takes the place of this one, whose callback is then not called at all; a
  // single answer is expected.
  Saves().LoadCloud([&](auto...) { answers.push_back("replaced"); });
  Saves().LoadCloud([&](bool success, auto progress) { answers.push_back(success && !progress ? "empty" : "other"); });
  Settle();
  EXPECT_THAT(answers, testing::ElementsAre("empty"));
}

TEST_F(Saving, AnEmptyOrDamagedCloudCopyLeavesTheFileToBeLoadedAtLaunch) {
  for (const std::string cloud : {"", "rubbish"}) {
    Saves().SetCurrentSaveType(SaveType::PlayGames);
    PutInCloud(cloud);
    LoadSample(17);
    EXPECT_EQ(Record().TotalGoldAmount, 12345) << '"' << cloud << '"';
  }
}

TEST_F(Saving, ADamagedCloudCopyFailsTheLoadAndIsNotOverwritten) {
  Saves().SetCurrentSaveType(SaveType::PlayGames);
  PutInCloud("rubbish");
  // Stays unset if the callback is not called, which a plain false would hide.
  std::optional<bool> loaded;
  Saves().LoadCloud([&](bool success, auto) { loaded = success; });
  Settle();
  EXPECT_EQ(loaded, false);

  SetGold(7, true);
  EXPECT_EQ(CloudBytes(), "rubbish");
  EXPECT_EQ(GoldOnDisk(), 7);
}

TEST_F(Saving, AFailedCloudSaveTurnsToTheFileForGood) {
  tests::FaultyServer server(Scratch.Path() / "server",
                             std::chrono::floor<std::chrono::seconds>(engine::Time::UtcNow()));
  server.Spoil(SaveFile, tests::Fault::HangsUp);
  // The new address must be in the options before the platform restarts.
  Options.Server = server.Url();
  RestartPlatform();
  Saves().SetCurrentSaveType(SaveType::PlayGames);

  SetGold(7, true);
  Settle();
  EXPECT_EQ(Saves().CurrentSaveType(), SaveType::Local);
  EXPECT_EQ(GoldOnDisk(), 7);
}

TEST_F(Saving, DeletingRemovesBothCopiesAndNoAutosaveBringsThemBack) {
  Saves().SetCurrentSaveType(SaveType::PlayGames);
  SetGold(7, true);
  // Marks the record once more, so the autosave would have a reason to write the file again in the
  // six seconds after the deletion.
  Persist();
  int calls = 0;
  Saves().Delete([&] { ++calls; });
  Settle();
  RunFor(6);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Data().Exists(SaveFile));

  Reload();
  EXPECT_EQ(Record().TotalGoldAmount, 1000);
  RunFor(5);
  EXPECT_EQ(GoldOnDisk(), 1000);
}

TEST_F(Saving, TakingARecordSelectsItsFirstShipAndDropsAStoredToken) {
  ShipModel::BuyShip(ShipTypeScout);
  ShipModel::BuyShip(ShipTypeBomber);
  LoadSample(17);
  EXPECT_EQ(CurrentShip().Level, 7);
  EXPECT_EQ(Record().AppleIdentityToken, "");
}

TEST_F(Saving, TheOldestLayoutIsMigratedAllTheWay) {
  LoadSample(5);
  EXPECT_EQ(Record().MigratedVersion, MigrationController::LastVersion);
  EXPECT_EQ(Record().totalDiamondAmount, 3);
  EXPECT_EQ(Record().ScrambleSlots(), 0);
  EXPECT_EQ(Record().ScrambleTimer.RemainingTime(), "");
  EXPECT_EQ(Record().Language, "en-US");
  EXPECT_TRUE(Record().HighFrameRate && Record().TutorialComboDone && Record().GetCardsInfo2Done);
  EXPECT_EQ(platform::Preferences().GetInt("GDPRConsent"), 1);
}

TEST_F(Saving, MigrationGrantsTheShipsOfFinishedChapters) {
  LoadSample(16);
  ASSERT_EQ(Record().AllShips.size(), 3);
  EXPECT_EQ(Record().AllShips[2]->Type, ShipTypeHarvester);
  EXPECT_EQ(Status().CurrentShipIndex, 0);
}

TEST_F(Saving, MigrationConvertsTheCountersWhoseMeaningChanged) {
  Progress old;
  old.MigratedVersion = 7;
  old.SetScrambleSlots(2);
  // One step counter becomes separate flags: step 3 counts as done for three of the tutorials
  // checked below and as still open for the two card lessons.
  old.CurrentTrainingStep = TrainingStep{3};
  MigrationController::PerformMigration(old);
  EXPECT_EQ(old.ScrambleSlots(), 3);
  EXPECT_TRUE(old.TutorialComboDone && old.AvoidMissionSelectDone && old.FirstLevelsPointersDone);
  EXPECT_FALSE(old.GetCardsInfo1Done || old.GetCardsInfo2Done);
}

using Restarting = tests::GameTest;

TEST_F(Restarting, AChangeMadeJustBeforeQuittingIsFoundAgainWithEitherSaveType) {
  LaunchWithRecord("version-17.gd");
  for (const SaveType type : {SaveType::PlayGames, SaveType::Local}) {
    Hub().SaveController->SetCurrentSaveType(type);
    // Lets an autosave that is already due pass first, so the change below is still fresh when the
    // game is launched again. Raising the gold in each round tells it from the value saved in the
    // last one.
    Game->Wait(6);
    const int64_t gold = ++Record().TotalGoldAmount;
    Persist();
    Launch();
    Game->WaitFor("the record", [] { return Status().currentProgress() != nullptr; });
    EXPECT_EQ(Record().TotalGoldAmount, gold) << EnumName(type);
    EXPECT_EQ(Hub().SaveController->CurrentSaveType(), type);
  }
}

}  // namespace
}  // namespace core
