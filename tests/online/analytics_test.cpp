/*
 * Reads back the analytics events that the running hub has logged, to check what is reported on a
 * first and a second launch and which user properties are sent for the ships.
 */
#include "online/analytics/analytics_controller.h"
#include "support/hub_test.h"

namespace tests {
namespace {

using online::AnalyticsController;
using platform::AnalyticsEvent;

using Analytics = HubTest;

TEST_F(Analytics, TheInstallIsReportedOnceAndBothServicesKeepOneUserId) {
  RunFor(2.1);
  // The hub goes before the platform restarts beneath it, and a new one is launched after: a
  // second launch of the same install.
  engine::Destroy(core::Hub());
  RestartPlatform();
  LaunchHub();
  RunFor(2.1);

  EXPECT_EQ(EventsNamed("app_install").size(), 1u);
  EXPECT_THAT(EventsNamed("app_launch"), testing::Contains(AnalyticsEvent{"attribution", "app_launch", {}}).Times(1));
  const platform::AnalyticsValue firstId = EventsNamed("set_user_id").front().Parameters.at("user_id");
  // The first launch's id is compared with the one in the latest start event, so it must survive
  // the restart as well as match across services.
  EXPECT_EQ(EventsNamed("start").back().Parameters.at("customer_user_id"), firstId);
  EXPECT_EQ(std::get<std::string>(firstId).size(), 36u);
}

TEST_F(Analytics, ThePropertiesOfShipsNotOwnedAreCleared) {
  core::ShipModel::BuyShip(core::ShipType::ShipTypeScout);
  core::CurrentShip().Level = 9;
  AnalyticsController::UpdateFirebaseProperties();

  // Later events overwrite earlier ones, leaving the value each property ended with.
  platform::AnalyticsParameters properties;
  for (const AnalyticsEvent& event : EventsNamed("set_user_property")) {
    for (const auto& [name, value] : event.Parameters) properties[name] = value;
  }
  EXPECT_EQ(properties.at("current_level_b"), platform::AnalyticsValue("9"));
  EXPECT_EQ(properties.at("current_energy_b"), platform::AnalyticsValue("50"));
  // An empty value is still sent, which clears the property; at() would throw if it were left out.
  EXPECT_EQ(properties.at("current_level_c"), platform::AnalyticsValue());
}

}  // namespace
}  // namespace tests
