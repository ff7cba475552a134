/*
 * Checks how placeholders are filled, how a plural form is chosen and what shows when a key or a
 * locale is missing. The fixture reads test locales and watches the log, keeping bug lines apart,
 * so a test can tell a notice from a bug.
 */
#include "engine/text/translator.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "support/files.h"

namespace engine {
namespace {

class TranslatorTest : public testing::Test {
 protected:
  TranslatorTest() {
    SetLogWatcher([this](LogLevel level, std::string_view line) {
      Logged.emplace_back(line);
      if (level == LogLevel::Bug) Bugs.emplace_back(line);
    });
  }
  // The watcher points to this fixture, so it has to go before the members it writes to do.
  ~TranslatorTest() override { SetLogWatcher(nullptr); }

  Translator Texts{{"en-US", "de-DE"}, tests::Fixture("locales/")};
  std::vector<std::string> Logged;
  std::vector<std::string> Bugs;
};

TEST(TextFormat, FillsPlaceholdersAndLeavesFaultyOnes) {
  EXPECT_EQ(FormatText("{1} {0} {1}", "a", 2), "2 a 2");
  // The width is a minimum: 123 keeps its three digits, and the minus sign of -05 does not count
  // as one.
  EXPECT_EQ(FormatText("{0:D2}:{1:D2}:{2:D2}", 123, 7, -5), "123:07:-05");
  // A float must print as 0.1 and not with the extra digits it gains when widened to double.
  EXPECT_EQ(FormatText("{0} {1} {2:F1} {3:N0}", 0.1f, 3.0, 2.46, -1234567), "0.1 3 2.5 -1,234,567");
  EXPECT_EQ(FormatText("{{0}} {{{0}}}", 1), "{0} {1}");
  // There is one argument, so {1} has no value; it stays as written, like the malformed ones.
  EXPECT_EQ(FormatText("{1} {x} {} {0:D999999} {0", 1), "{1} {x} {} {0:D999999} {0");
  // Filled values are not scanned again: the {1} that comes in as an argument stays.
  EXPECT_EQ(FormatText("{0}{1}", "{1}", "!"), "{1}!");
}

TEST_F(TranslatorTest, TheFirstArgumentChoosesThePluralForm) {
  // The text "7" is not read as a number and takes the form of zero, as false does. Minus one
  // shares the form of one, while the fractions 0.4 and 1.2 take the plural.
  const std::pair<TextArgument, const char*> cases[] = {{0, "No cards"},     {"7", "No cards"}, {false, "No cards"},
                                                        {1, "1 card"},       {-1.0, "-1 card"}, {5, "5 cards"},
                                                        {0.4f, "0.4 cards"}, {1.2, "1.2 cards"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(Texts.Translate("Cards", amount), text);
  EXPECT_EQ(Texts.Translate("Cards"), "No cards");
  EXPECT_EQ(Texts.Translate("Hello"), "Hello, {0}!");
}

// The game asks only for texts that it ships, so a missing one is a bug: the driver fails every test on it.
TEST_F(TranslatorTest, WhatIsMissingShowsAsItsKeyAndIsABug) {
  EXPECT_EQ(Texts.Translate("Bye{0}", 3), "Bye{0}");
  EXPECT_EQ(Texts.Translate("Boxes", 1), "Boxes");
  EXPECT_THAT(Bugs, testing::ElementsAre("Missing translation for:Bye{0}", "Missing singPlurKey:one for:Boxes"));
}

TEST_F(TranslatorTest, AnUnsupportedLocaleKeepsTheTexts) {
  Texts.SetLocale("../x");
  EXPECT_EQ(Texts.Translate("Hello", "Owl"), "Hello, Owl!");
  Texts.SetLocale("de-DE");
  // A refused locale leaves the last accepted one in force, here German, and does not fall back to
  // the first.
  Texts.SetLocale("ja-JP");
  EXPECT_EQ(Texts.Translate("Hello", "Owl"), "Hallo, Owl!");
  EXPECT_EQ(Logged.back(), "Missing: locale [ja-JP] not found in supported list");
  EXPECT_THAT(Bugs, testing::IsEmpty()) << "the device's language comes from outside";
}

}  // namespace
}  // namespace engine
