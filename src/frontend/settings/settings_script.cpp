/*
 * Changes stored settings and then redraws the rows from them, so the screen keeps no copy of a
 * value. Start writes the fixed texts and calls UpdateView, which reads the record, the platform
 * and the save controller anew; most actions change a value, apply it where something has to
 * react, and call UpdateView again. Moving the saved progress takes several steps through
 * callbacks: ToggleCloud turns the progress keys off and loads the cloud copy, Ask may put a
 * question to the player, and SaveTo makes the switch.
 */
#include "frontend/settings/settings_script.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/haptic_controller.h"
#include "core/audio/mixer_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/display_settings.h"
#include "core/progress/player_status.h"
#include "engine/render/quality.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/settings/canvas_language_script.h"
#include "look/key.h"
#include "look/kit.h"
#include "online/analytics/analytics_controller.h"
#include "online/backend/play_fab_controller.h"
#include "platform/device/device.h"
#include "platform/device/haptic_feedback.h"
#include "xpromo/module/velno_cross_promo.h"

namespace frontend {
namespace {

using core::Constants;
using core::Record;
using core::SaveType;
using core::Tr;
using online::AnalyticsController;

core::SaveController& Saves() { return *core::Hub().SaveController; }

void Flip(bool& flag) { flag = !flag; }

void ShowSwitch(const SettingRow& row, bool yes) {
  row.Value->Value = Tr(yes ? "SettingsYes" : "SettingsNo");
  row.Button->Style = yes ? look::Fresh : look::Quiet;
}

// The two language tables run in parallel: the position of a code in LANGUAGES_CODE picks the name
// in LANGUAGES_STRING, so both need the same order and length. A code that is not listed shows as
// "...".
std::string LanguageName(std::string_view code) {
  const auto& codes = Constants::LANGUAGES_CODE;
  const auto found = std::ranges::find(codes, code);
  return found == codes.end() ? "..." : Constants::LANGUAGES_STRING[found - codes.begin()];
}

// As "2026-03-14 12:00", on the player's clock.
std::string MomentText(engine::DateTime utc) {
  const engine::DateTime local = engine::Time::ToLocal(utc);
  const auto date = engine::DateOf(local);
  // Splits the time since local midnight: 9 hours, 5 minutes and 40 seconds print as "09:05", the
  // seconds being dropped.
  const std::chrono::hh_mm_ss time(local - engine::StartOfDay(local));
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                     time.hours().count(), time.minutes().count());
}

}  // namespace

void SettingsScript::Start() {
  // Texts that need nothing but a lookup by key. The language label stands apart because a colon
  // is added to it, and values that can change are left to UpdateView.
  const std::pair<engine::Ref<engine::Text>, const char*> texts[] = {
      {Title, "SettingsTitle"},
      {Music.Label, "SettingsMusic"},
      {Sounds.Label, "SettingsSounds"},
      {Haptic.Label, "SettingsHaptic"},
      {Quality.Label, "SettingsQuality"},
      {FrameRate.Label, "SettingsFrameRate"},
      {Intro.Label, "SettingsIntro"},
      {Intro.Value, "SettingsViewIntro"},
      {Notifications.Label, "SettingsNotifications"},
      {Icloud.Label, "SettingsICloud"},
      {PlayGames.Label, "SettingsPlayGames"},
      {ResetProgress.Label, "SettingsResetProgress"},
      {ResetProgress.Value, "SettingsResetProgressButton"},
      {PrivacyPolicy.Label, "SettingsPrivacyPolicy"},
      {PrivacyPolicy.Value, "SettingsPrivacyRead"},
      {TermsOfService.Label, "SettingsTermsOfService"},
      {TermsOfService.Value, "SettingsTermsRead"},
  };
  for (const auto& [text, key] : texts) text->Value = Tr(key);
  Language.Label->Value = Tr("LanguageText") + ":";
  UpdateView();
}

void SettingsScript::UpdateView() {
  // The whole row disappears on a device without haptics. Its switch reads the platform's flag,
  // while the music and sound switches read the record.
  Haptic.Object->SetActive(core::HapticController::HapticDevice);
  ShowSwitch(Haptic, platform::Haptics().Enabled);
  ShowSwitch(Music, Record().MusicEnabled);
  ShowSwitch(Sounds, Record().FXEnabled);
  // The row reads as a battery saver.
  ShowSwitch(FrameRate, !Record().HighFrameRate);
  // The record holds the negative, so a false NotificationsDisabled shows as Yes.
  ShowSwitch(Notifications, !Record().NotificationsDisabled);
  Quality.Value->Value = Tr(engine::Quality::Current().Name);
  Language.Value->Value = LanguageName(Record().Language);
  Icloud.Object->SetActive(false);
  // Derived from the save type in force, so the row follows SaveTo without a flag of its own.
  ShowSwitch(PlayGames, Saves().CurrentSaveType() == SaveType::PlayGames);

  const std::string& playerId = core::Hub().PlayFabController->PlayFabPlayerId;
  UserID->Value = "User ID: " + (playerId.empty() ? "no account" : playerId);
  Version->Value = fmt::format("Version: {}", platform::AppVersion());
  core::Persist();
}

void SettingsScript::OpenLink(platform::Page page) {
  if (!platform::Links().Open(page)) look::Note(Object(), Tr("LinkNotOpenedText"));
}

void SettingsScript::CloseAction() { core::Scenes().UnloadSettings(); }

void SettingsScript::MusicAction() {
  // The flag is flipped before the mixer update, so that the mixer finds the new value in the
  // record.
  Flip(Record().MusicEnabled);
  core::Hub().MixerController->UpdateMixerSettings();
  UpdateView();
}

void SettingsScript::SoundsAction() {
  Flip(Record().FXEnabled);
  core::Hub().MixerController->UpdateMixerSettings();
  UpdateView();
}

void SettingsScript::HapticAction() {
  Flip(platform::Haptics().Enabled);
  // A sample, which is silent when the switch went off.
  core::HapticController::SelectionChange();
  UpdateView();
}

void SettingsScript::QualityAction() {
  // Steps to the next level and wraps at the end: with three names, 0 goes to 1, 1 to 2, and 2
  // back to 0.
  Record().Quality = (Record().Quality + 1) % std::ssize(Constants::QUALITY_NAMES);
  // Comes before UpdateView, which shows the name of the engine's current quality rather than the
  // number in the record.
  core::ApplyCurrentQualityLevel();
  UpdateView();
}

void SettingsScript::FrameRateAction() {
  // The row shows the opposite of this flag: turning HighFrameRate from false to true changes the
  // row from Yes to No.
  Flip(Record().HighFrameRate);
  core::ApplyCurrentFrameRate();
  UpdateView();
}

void SettingsScript::LanguageAction() { CanvasLanguages->ShowLanguageSelector(); }

void SettingsScript::NotificationsAction() {
  Flip(Record().NotificationsDisabled);
  UpdateView();
}

void SettingsScript::ChangeProgressButtons(bool interactable) {
  for (const SettingRow* row : {&Icloud, &PlayGames, &ResetProgress}) row->Button->Interactable = interactable;
}

// The labels go in as No, then Yes, and button 1 counts as yes; any other number reaches the
// callback as false. Swapping the labels would therefore also mean changing the comparison.
void SettingsScript::Ask(const std::string& question, std::function<void(bool)> answered) {
  core::Utils::ShowAlert(Tr("SettingsAlertTitle"), question, Tr("SettingsNo"), Tr("SettingsYes"),
                         Owned([answered = std::move(answered)](int button) { answered(button == 1); }),
                         ModalSet.Get());
}

// Choosing the cloud that is already in use goes back to local saving without a question.
// Otherwise the cloud is read first, and the save type stays as it was until the outcome is known.
void SettingsScript::ToggleCloud(SaveType cloud, const char* questionKey) {
  if (Saves().CurrentSaveType() == cloud) {
    SaveTo(SaveType::Local);
    return;
  }
  ChangeProgressButtons(false);
  // The callback copies questionKey as a bare pointer, so the text must outlive the load. The
  // callers pass string literals, which do.
  Saves().LoadCloud(Owned([=, this](bool success, std::shared_ptr<core::Progress> cloudCopy) {
    // Shared ending for each outcome of the load. It turns the keys back on even when the player
    // declines or the load fails, since they would otherwise stay off.
    const auto finish = [this, cloud](bool useCloud) {
      if (useCloud) SaveTo(cloud);
      ChangeProgressButtons(true);
    };
    // A failed load gives finish(false), which changes nothing. A load that succeeds without a
    // copy gives finish(true): there is no cloud progress to ask about, so the switch is made at
    // once.
    if (!success || !cloudCopy) {
      finish(success);
      return;
    }
    Ask(Tr(questionKey, MomentText(cloudCopy->LastUpdatedOn)), finish);
  }));
}

void SettingsScript::SaveTo(SaveType type) {
  // The type is set first, so that the persist that follows runs with the new one in force.
  Saves().SetCurrentSaveType(type);
  core::PersistNow();
  UpdateView();
}

void SettingsScript::ResetProgressAction() {
  Ask(Tr("SettingsAlertResetBody"), [this](bool yes) {
    // Declining leaves the keys as they were; they go off only once the deletion is certain.
    if (!yes) return;
    ChangeProgressButtons(false);
    // Each step starts from the callback of the one before: delete, then reset, then load. The
    // inner callbacks capture nothing of this component, so they do not need the settings screen
    // to be there still.
    Saves().Delete([] { core::Hub().Reset([] { core::Hub().LoadSaveGame(); }); });
  });
}

void SettingsScript::ShowIntro() {
  core::Transitions().NewTransitionIn([] { core::Scenes().LoadIntroAnimation(); });
}

void SettingsScript::FacebookAction() {
  // Reported before the page is opened, so the event counts the press even when nothing opens the
  // link.
  AnalyticsController::SocialFacebook();
  OpenLink(platform::Page::Facebook);
}

void SettingsScript::TwitterAction() {
  AnalyticsController::SocialTwitter();
  OpenLink(platform::Page::Twitter);
}

void SettingsScript::YoutubeAction() {
  AnalyticsController::SocialYoutube();
  OpenLink(platform::Page::Youtube);
}

void SettingsScript::MoreGamesAction() {
  xpromo::VelnoCrossPromo::Instance->ShowMoreGames();
  AnalyticsController::MoreGameOpen("Settings Menu");
  // Comes last because it asks for the settings, and this component with them, to be unloaded.
  CloseAction();
}

}  // namespace frontend
