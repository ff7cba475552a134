// The six languages: every one holds each text of the English file with the same placeholders, and every screen of
// the tour fits its texts in each of them. A key that the game asks for and English lacks fails any game test.

#include <nlohmann/json.hpp>
#include <regex>

#include "campaign/campaign.h"
#include "driver/tour.h"
#include "engine/base/assets.h"

namespace tests {
namespace {

using nlohmann::json;

json LocaleTexts(std::string_view language) {
  return json::parse(engine::ReadAsset("Locales/" + std::string(language) + ".json"));
}

// "{0}", "{1:D2}" and the like, each once; "{{" is a brace of the text.
std::set<std::string> PlaceholdersOf(const std::string& text) {
  static const std::regex placeholder(R"(\{\{|\}\}|\{\d+(:[^{}]*)?\})");
  std::set<std::string> found;
  for (std::sregex_iterator at(text.begin(), text.end(), placeholder), end; at != end; ++at) {
    if (at->str() != "{{" && at->str() != "}}") found.insert(at->str());
  }
  return found;
}

// A plain text, or the plural forms of one, each with its placeholders.
std::map<std::string, std::set<std::string>> FormsOf(const json& text) {
  if (text.is_string()) return {{"", PlaceholdersOf(text.get<std::string>())}};
  std::map<std::string, std::set<std::string>> forms;
  for (const auto& [form, value] : text.items())
    forms[form] = PlaceholdersOf(value.is_string() ? value.get<std::string>() : "?");
  return forms;
}

TEST(CampaignTexts, EveryLanguageHoldsEachTextWithItsPlaceholders) {
  const json english = LocaleTexts("en-US");
  for (const char* language : core::Constants::LANGUAGES_CODE) {
    SCOPED_TRACE(language);
    const json texts = LocaleTexts(language);
    ASSERT_TRUE(texts.is_object());
    for (const auto& [key, text] : english.items()) {
      ASSERT_TRUE(text.is_string() || text.is_object()) << key;
      const auto translated = texts.find(key);
      if (translated == texts.end()) {
        ADD_FAILURE() << "lacks " << key;
        continue;
      }
      EXPECT_EQ(FormsOf(*translated), FormsOf(text)) << key;
    }
    for (const auto& [key, text] : texts.items()) EXPECT_TRUE(english.contains(key)) << "has more: " << key;
  }
}

struct CampaignScreens : testing::TestWithParam<const char*> {};
TEST_P(CampaignScreens, EveryStopOfTheTourFitsItsTexts) {
  for (const driver::Stop& stop : driver::TourStops()) {
    SCOPED_TRACE(stop.Name);
    driver::Visit visit(stop, {}, GetParam());
    visit.GoThere();
    EXPECT_THAT(visit.Game().OverflowingTexts(), testing::IsEmpty());
    EXPECT_THAT(visit.Game().Bugs(), testing::IsEmpty());
  }
}
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignScreens, testing::ValuesIn(core::Constants::LANGUAGES_CODE),
                         [](const auto& info) { return std::regex_replace(info.param, std::regex("-"), ""); });

}  // namespace
}  // namespace tests
