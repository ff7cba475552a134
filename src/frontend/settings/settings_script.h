// The settings, over the home screen: sound, display, language, where the record is saved, and the maker's pages.
#pragma once

#include "core/save/save_controller.h"
#include "engine/scene/scene.h"
#include "platform/device/link_opener.h"

namespace engine {

class Text;
}  // namespace engine

namespace look {
class Key;
}

namespace frontend {

class CanvasLanguageScript;
class ModalSetController;

// One line of the settings: what it is about, and the key that shows and changes its value.
struct SettingRow {
  engine::Ref<engine::GameObject> Object;
  engine::Ref<engine::Text> Label;
  engine::Ref<look::Key> Button;
  engine::Ref<engine::Text> Value;
};

class SettingsScript : public engine::Component {
 public:
  void CloseAction();
  void MusicAction();
  void SoundsAction();
  void HapticAction();
  void QualityAction();
  void FrameRateAction();
  void LanguageAction();
  void NotificationsAction();
  void IcloudAction() { ToggleCloud(core::SaveType::iCloud, "SettingsAlertEnableICloudBody"); }
  void PlayGamesAction() { ToggleCloud(core::SaveType::PlayGames, "SettingsAlertEnablePlayGamesBody"); }
  void ResetProgressAction();
  void ShowIntro();
  void PrivacyPolicyAction() { OpenLink(platform::Page::PrivacyPolicy); }
  void TermsOfServiceAction() { OpenLink(platform::Page::TermsOfService); }
  void FacebookAction();
  void TwitterAction();
  void YoutubeAction();
  void MoreGamesAction();

  SettingRow Music, Sounds, Haptic, Quality, FrameRate, Language, Intro, Notifications;
  SettingRow Icloud, PlayGames, ResetProgress, PrivacyPolicy, TermsOfService;
  engine::Ref<engine::Text> Title, UserID, Version;
  engine::Ref<CanvasLanguageScript> CanvasLanguages;
  engine::Ref<ModalSetController> ModalSet;

 private:
  void Start() override;
  // Also marks the record for saving, so it follows every change.
  void UpdateView();
  // Says so when nothing opens it.
  void OpenLink(platform::Page page);
  // The keys that touch the saved record are off while it is being read, replaced or deleted.
  void ChangeProgressButtons(bool interactable);
  void ToggleCloud(core::SaveType cloud, const char* questionKey);
  void SaveTo(core::SaveType type);
  void Ask(const std::string& question, std::function<void(bool yes)> answered);
};

void BuildSettings(engine::Scene& scene);

}  // namespace frontend
