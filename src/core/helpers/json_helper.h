// The resources of assets/ModelData: lists of records, stored as {"Items": [...]}. For .cpp files only.
//
// Say how a record is read beside its use; members that a file leaves out keep their defaults:
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardModel, DailyRewardId, Award, AwardExtra)
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace core {

struct JsonHelper {
  template <class Item>
  static std::vector<Item> FromJson(std::string_view text) {
    return nlohmann::json::parse(text).at("Items").get<std::vector<Item>>();
  }
};

}  // namespace core
