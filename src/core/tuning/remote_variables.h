// The values of supply boxes and level-up rewards that can be tuned remotely.
//
// Read them as static members. They hold their defaults once the component has started, and from then on follow the
// remote settings: each update sets all of them, and a key that it lacks goes back to its default. Nothing is checked:
// chances need not add up to 1, and formulas (see FormulaParser) are kept as received.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace platform {
class RemoteSettings;
}

namespace core {

class RemoteVariables : public engine::Component {
 public:
  // Weights of the box sizes.
  static inline float BoxProbSmall = 0;
  static inline float BoxProbMedium = 0;
  static inline float BoxProbBig = 0;

  // What each size holds.
  static inline std::string SoftCurrencySmallBoxQuantity;
  static inline std::string HardCurrencySmallBoxQuantity;
  static inline std::string DisposableSpecialCardSmallBoxQuantity;
  static inline std::string SpecialCardSmallBoxQuantity;
  static inline std::string SoftCurrencyMediumBoxQuantity;
  static inline std::string HardCurrencyMediumBoxQuantity;
  static inline std::string DisposableSpecialCardMediumBoxQuantity;
  static inline std::string SpecialCardMediumBoxQuantity;
  static inline std::string SoftCurrencyBigBoxQuantity;
  static inline std::string HardCurrencyBigBoxQuantity;
  static inline std::string DisposableSpecialCardBigBoxQuantity;
  static inline std::string SpecialCardBigBoxQuantity;

  // The reward of a new level.
  static inline float HardCurrencyRaisedLevelProb = 0;
  static inline float SpecialCardRaisedLevelProb = 0;
  static inline std::string SoftCurrencyRaisedLevelQuantity;
  static inline std::string HardCurrencyRaisedLevelQuantity;

  // Weights of the card tiers.
  static inline float DisposableSpecialCardSmallBoxProbTier1 = 0;
  static inline float DisposableSpecialCardSmallBoxProbTier2 = 0;
  static inline float DisposableSpecialCardSmallBoxProbTier3 = 0;
  static inline float DisposableSpecialCardSmallBoxProbTier4 = 0;
  static inline float DisposableSpecialCardMediumBoxProbTier1 = 0;
  static inline float DisposableSpecialCardMediumBoxProbTier2 = 0;
  static inline float DisposableSpecialCardMediumBoxProbTier3 = 0;
  static inline float DisposableSpecialCardMediumBoxProbTier4 = 0;
  static inline float DisposableSpecialCardBigBoxProbTier1 = 0;
  static inline float DisposableSpecialCardBigBoxProbTier2 = 0;
  static inline float DisposableSpecialCardBigBoxProbTier3 = 0;
  static inline float DisposableSpecialCardBigBoxProbTier4 = 0;
  static inline float SpecialCardSmallBoxProbTier1 = 0;
  static inline float SpecialCardSmallBoxProbTier2 = 0;
  static inline float SpecialCardSmallBoxProbTier3 = 0;
  static inline float SpecialCardSmallBoxProbTier4 = 0;
  static inline float SpecialCardMediumBoxProbTier1 = 0;
  static inline float SpecialCardMediumBoxProbTier2 = 0;
  static inline float SpecialCardMediumBoxProbTier3 = 0;
  static inline float SpecialCardMediumBoxProbTier4 = 0;
  static inline float SpecialCardBigBoxProbTier1 = 0;
  static inline float SpecialCardBigBoxProbTier2 = 0;
  static inline float SpecialCardBigBoxProbTier3 = 0;
  static inline float SpecialCardBigBoxProbTier4 = 0;
  static inline float SpecialCardRaisedLevelProbTier1 = 0;
  static inline float SpecialCardRaisedLevelProbTier2 = 0;
  static inline float SpecialCardRaisedLevelProbTier3 = 0;
  static inline float SpecialCardRaisedLevelProbTier4 = 0;

  static void HandleRemoteUpdate(const platform::RemoteSettings& settings);

 private:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace core
