/*
 * Maps each slot id to two settings keys, one for the drawn reward and one for the purchase mark.
 * The rewards controller reads, clears and replaces draws through it, and the group service clears
 * the marks. It caches nothing, so each read goes to the store.
 */
#include "economy/store/daily/DailySlotsStoreGroupDataProvider.h"

#include <nlohmann/json.hpp>

#include "app/prefs/PrefsExtensions.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::Store {
namespace {

using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

// An id "a" with part "roll" gives "store.daily_slots.a.roll". The id keeps its case, unlike in
// the controller's FindSlotConfig, so spellings that differ in case build different keys.
std::string Key(std::string_view itemId, std::string_view part) {
    std::string key;
    key.append(DailySlotsStoreGroupDataProvider::STORE)
        .append(".")
        .append(DailySlotsStoreGroupDataProvider::DAILY_SLOTS)
        .append(".")
        .append(itemId)
        .append(".")
        .append(part);
    return key;
}

}  // namespace

std::string DailySlotsStoreGroupDataProvider::GetRollKey(std::string_view itemId) {
    return Key(itemId, ROLL);
}

std::string DailySlotsStoreGroupDataProvider::GetPurchasedKey(std::string_view itemId) {
    return Key(itemId, PURCHASED);
}

bool DailySlotsStoreGroupDataProvider::TryGetRoll(std::string_view itemId, RewardEntityData& reward) const {
    // Clears what the caller passed in, so a missing or malformed record leaves an empty reward.
    reward = {};
    const std::string key = GetRollKey(itemId);
    const std::string text = _store.GetString(key);
    if (text.empty()) {
        return false;
    }
    nlohmann::json json;
    if (!platform::Json::TryParse(text, json, key) || !json.is_object() ||
        !json.contains("rewardType") || !json["rewardType"].is_number_integer() ||
        !json.contains("rewardId") || !json["rewardId"].is_string() || !json.contains("amount") ||
        !json["amount"].is_number_integer()) {
        platform::Log::Error("DailySlotsStoreGroupDataProvider", "TryGetRoll",
                             key + " holds no draw record; the slot draws again");
        return false;
    }
    reward.RewardType = static_cast<ERewardType>(json["rewardType"].get<int>());
    reward.RewardId = json["rewardId"].get<std::string>();
    reward.RewardAmount = json["amount"].get<int>();
    // When this last check fails, reward still holds the unusable values read above; callers must
    // go by the returned bool.
    return reward.RewardType != ERewardType::NONE && !reward.RewardId.empty() && reward.RewardAmount > 0;
}

void DailySlotsStoreGroupDataProvider::SetRoll(std::string_view itemId, const RewardEntityData& reward) {
    nlohmann::ordered_json json;
    // The type is stored as its enum number, so renumbering ERewardType would change the meaning
    // of draws already saved.
    json["rewardType"] = static_cast<int>(reward.RewardType);
    json["rewardId"] = reward.RewardId;
    json["amount"] = reward.RewardAmount;
    _store.SetString(GetRollKey(itemId), json.dump());
}

void DailySlotsStoreGroupDataProvider::ClearRoll(std::string_view itemId) {
    _store.DeleteKey(GetRollKey(itemId));
}

bool DailySlotsStoreGroupDataProvider::IsPurchased(std::string_view itemId) const {
    return app::PrefsExtensions::GetBool(_store, GetPurchasedKey(itemId), false);
}

void DailySlotsStoreGroupDataProvider::SetPurchased(std::string_view itemId, bool purchased) {
    app::PrefsExtensions::SetBool(_store, GetPurchasedKey(itemId), purchased);
}

}  // namespace brevok::Store
