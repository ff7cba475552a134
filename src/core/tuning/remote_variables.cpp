/*
 * Fills the static tuning values from two tables, one of chances and one of formulas, that tie a
 * remote key to a variable and a default. Start applies the defaults and then asks for the remote
 * settings, whose arrival runs the same update over both tables. The variables are shared by the
 * whole program, and OnDestroy blanks them again.
 */
#include "core/tuning/remote_variables.h"

#include "platform/backend/remote_settings.h"

namespace core {
namespace {

// One row of a table. Default can differ from Value because a constexpr table cannot hold strings
// that own heap memory: the formulas keep their defaults as const char* and become std::string
// when assigned.
template <class Value, class Default = Value>
struct Tunable {
  const char* Key;
  Value* Current;
  Default Fallback;
};

// The member's name is also its remote key, so renaming a member changes the key that is looked
// up, and the old remote value no longer reaches it.
#define TUNABLE(name, fallback) \
  { #name, &RemoteVariables::name, fallback }

// The defaults of the three box sizes add up to 1, and so do those of each group of four card
// tiers, such as 0.0 + 0.4 + 0.3 + 0.3. Keep that in mind when changing a single one.
constexpr Tunable<float> Chances[] = {
    TUNABLE(BoxProbSmall, 0.5f),
    TUNABLE(BoxProbMedium, 0.3f),
    TUNABLE(BoxProbBig, 0.2f),
    TUNABLE(HardCurrencyRaisedLevelProb, 0.0f),
    TUNABLE(SpecialCardRaisedLevelProb, 1.0f),
    TUNABLE(DisposableSpecialCardSmallBoxProbTier1, 0.0f),
    TUNABLE(DisposableSpecialCardSmallBoxProbTier2, 0.4f),
    TUNABLE(DisposableSpecialCardSmallBoxProbTier3, 0.3f),
    TUNABLE(DisposableSpecialCardSmallBoxProbTier4, 0.3f),
    TUNABLE(DisposableSpecialCardMediumBoxProbTier1, 0.0f),
    TUNABLE(DisposableSpecialCardMediumBoxProbTier2, 0.4f),
    TUNABLE(DisposableSpecialCardMediumBoxProbTier3, 0.3f),
    TUNABLE(DisposableSpecialCardMediumBoxProbTier4, 0.3f),
    TUNABLE(DisposableSpecialCardBigBoxProbTier1, 0.0f),
    TUNABLE(DisposableSpecialCardBigBoxProbTier2, 0.3f),
    TUNABLE(DisposableSpecialCardBigBoxProbTier3, 0.3f),
    TUNABLE(DisposableSpecialCardBigBoxProbTier4, 0.4f),
    TUNABLE(SpecialCardSmallBoxProbTier1, 0.0f),
    TUNABLE(SpecialCardSmallBoxProbTier2, 0.4f),
    TUNABLE(SpecialCardSmallBoxProbTier3, 0.3f),
    TUNABLE(SpecialCardSmallBoxProbTier4, 0.3f),
    TUNABLE(SpecialCardMediumBoxProbTier1, 0.0f),
    TUNABLE(SpecialCardMediumBoxProbTier2, 0.4f),
    TUNABLE(SpecialCardMediumBoxProbTier3, 0.3f),
    TUNABLE(SpecialCardMediumBoxProbTier4, 0.3f),
    TUNABLE(SpecialCardBigBoxProbTier1, 0.0f),
    TUNABLE(SpecialCardBigBoxProbTier2, 0.3f),
    TUNABLE(SpecialCardBigBoxProbTier3, 0.3f),
    TUNABLE(SpecialCardBigBoxProbTier4, 0.4f),
    TUNABLE(SpecialCardRaisedLevelProbTier1, 0.4f),
    TUNABLE(SpecialCardRaisedLevelProbTier2, 0.3f),
    TUNABLE(SpecialCardRaisedLevelProbTier3, 0.2f),
    TUNABLE(SpecialCardRaisedLevelProbTier4, 0.1f),
};

// The upper end of a range is not included: (1R3) gives 1 or 2, and (1R2) gives 1. Equal ends make
// a fixed amount, as (300R300) does.
constexpr Tunable<std::string, const char*> Formulas[] = {
    TUNABLE(SoftCurrencySmallBoxQuantity, "(100R150)"),       TUNABLE(HardCurrencySmallBoxQuantity, "(0R1)"),
    TUNABLE(DisposableSpecialCardSmallBoxQuantity, "(1R2)"),  TUNABLE(SpecialCardSmallBoxQuantity, "(0R0)"),
    TUNABLE(SoftCurrencyMediumBoxQuantity, "(200R250)"),      TUNABLE(HardCurrencyMediumBoxQuantity, "(1R3)"),
    TUNABLE(DisposableSpecialCardMediumBoxQuantity, "(2R3)"), TUNABLE(SpecialCardMediumBoxQuantity, "(1R2)"),
    TUNABLE(SoftCurrencyBigBoxQuantity, "(800R1200)"),        TUNABLE(HardCurrencyBigBoxQuantity, "(4R6)"),
    TUNABLE(DisposableSpecialCardBigBoxQuantity, "(4R6)"),    TUNABLE(SpecialCardBigBoxQuantity, "(2R3)"),
    TUNABLE(SoftCurrencyRaisedLevelQuantity, "(300R300)"),    TUNABLE(HardCurrencyRaisedLevelQuantity, "(0R0)"),
};

#undef TUNABLE

}  // namespace

void RemoteVariables::Start() {
  // Empty settings put the defaults in place. This has to come before the fetch, or it would
  // overwrite remote values that had already been delivered.
  HandleRemoteUpdate({});
  platform::RemoteSettings::Fetch(*this, HandleRemoteUpdate);
}

void RemoteVariables::OnDestroy() {
  for (const auto& chance : Chances) *chance.Current = 0;
  for (const auto& formula : Formulas) formula.Current->clear();
}

void RemoteVariables::HandleRemoteUpdate(const platform::RemoteSettings& settings) {
  for (const auto& chance : Chances) *chance.Current = settings.GetFloat(chance.Key, chance.Fallback);
  for (const auto& formula : Formulas) *formula.Current = settings.GetString(formula.Key, formula.Fallback);
}

}  // namespace core
