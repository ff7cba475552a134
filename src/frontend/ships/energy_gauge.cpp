/*
 * Keeps a row of energy widgets in step with one ship. Follow stores the ship, draws at once and
 * then polls every real second; UpdateEnergy reads the model and lets SetLow choose the colours
 * and run the blinking. Follow has to come before the other calls, because UpdateEnergy
 * dereferences the stored ship.
 */
#include "frontend/ships/energy_gauge.h"

#include "core/progress/ship_model.h"
#include "core/text/i18n_manager.h"
#include "core/tuning/constants.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;
using core::Constants;

void EnergyGauge::Follow(std::shared_ptr<core::ShipModel> ship) {
  _ship = std::move(ship);
  UpdateEnergy();
  // Without this a second Follow would leave the earlier repeat running beside the new one.
  CancelInvoke();
  InvokeRepeating(
      1, 1, [this] { UpdateEnergy(); }, Clock::Real);
}

void EnergyGauge::EnergyAnimation() {
  UpdateEnergy();
  Play(PunchScale(*EnergyNumberText, 0.2f, 1).RealTime());
}

void EnergyGauge::UpdateEnergy() {
  core::ShipEnergyModel& energy = *_ship->Energy;
  const std::string countdown = energy.RemainTimeNextUnitString();
  EnergyTimeText->Value = core::Tr("ShipItemEnergyText", countdown);
  EnergyTimeText->SetActive(!countdown.empty());
  EnergyNumberText->Value = energy.CurrentEnergyString();
  SetLow(energy.CurrentEnergy() <= Constants::ENERGY_WARNING_LEVEL);
}

void EnergyGauge::SetLow(bool low) {
  EnergyNumberText->Style.Ink = low ? look::Red : NumberColor;
  EnergyImage->Tint = low ? look::Red : White;
  if (!low) {
    // Killing the sequence can leave both alphas anywhere between 0 and 1, so they are put back to
    // 1.
    _energySequence.Kill();
    EnergyNumberText->Alpha = EnergyImage->Alpha = 1;
  } else if (!_energySequence.IsActive()) {
    // UpdateEnergy comes here every second while energy is low. The sequence is started only when
    // none is active, or each refresh would begin the fade anew.
    const auto fade = [this](float alpha) {
      constexpr float Seconds = Constants::ENERGY_WARNING_INTERVAL_OFF;
      return Sequence().Then(FadeTo(*EnergyNumberText, alpha, Seconds)).With(FadeTo(*EnergyImage, alpha, Seconds));
    };
    _energySequence = Play(fade(0).Then(fade(1)).Wait(Constants::ENERGY_WARNING_INTERVAL_ON).Loop().RealTime());
  }
}

EnergyGauge& AddEnergyGauge(GameObject& parent, Placement place, Color number, Color countdown) {
  Widget& row = Group(parent, place, Row(6));
  auto& gauge = row.Object().Add<EnergyGauge>();
  gauge.NumberColor = number;
  gauge.EnergyImage = look::Icon(row, Item(40, 40), "icons/energy");
  gauge.EnergyNumberText = look::Label(row, Item(), look::Number().In(number));
  gauge.EnergyTimeText = look::Label(row, Grow(), look::Small().In(countdown).Right().OneLine());
  return gauge;
}

}  // namespace frontend
