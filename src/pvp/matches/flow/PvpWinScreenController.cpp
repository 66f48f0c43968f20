/*
 * Carries one win through its payout: Initialize stores the snapshot, PrepareRewards reads amounts
 * from it, ApplyBaseRewards pays them, and ApplyMultiplierRewards may then top them up. The
 * amounts travel in the RewardsData the caller passes along; no member records what was already
 * granted, so the caller keeps the order and calls each grant once. Analytics and interstitials
 * are optional and skipped when null, while the store is always saved after a grant.
 */
#include "pvp/matches/flow/PvpWinScreenController.h"

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/completion/ILevelResultRewardsProvider.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardSeams.h"
#include "menu/result/IShowInterstitialOnLevelLoadService.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/flow/PvpLevelResultRewardsProvider.h"
#include "pvp/matches/flow/PvpPlayerScoreController.h"
#include "pvp/matches/flow/PvpResultRewardsLookup.h"
#include "pvp/matches/flow/PvpResultScreenServices.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "skins/boosters/BoosterConfig.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterPlacementsConfig.h"

namespace brevok::Pvp {

namespace {

using project::Rewards::ERewardType;

constexpr const char* WinResource = "pvp_win";
constexpr const char* MultiplyResource = "pvp_win_multiply";
constexpr const char* WinPlacement = "pvp_win_view";

}  // namespace

PvpWinScreenController::PvpWinScreenController(Gameplays::ILevelResultRewardsProvider& rewards,
                                               Quenby::Currencies::CurrencyManager& currencies,
                                               PvpPlayerScoreController& score,
                                               const Boosters::BoosterConfigurator& boosters,
                                               project::Rewards::IBoosterInventory& inventory,
                                               const PvpResultScreenServices& services)
    : _rewards(rewards),
      _currencies(currencies),
      _score(score),
      _boosters(boosters),
      _inventory(inventory),
      _services(services) {}

void PvpWinScreenController::Initialize() {
    _snapshot = _rewards.GetWinRewards();
}

// The pointer refers to the id inside the booster config, so use it at once instead of storing it.
// Null means the placement has no booster, and callers must test for it.
const std::string* PvpWinScreenController::WinBoosterId() const {
    const Boosters::BoosterConfig* config = nullptr;
    if (!_boosters.TryGetBoosterConfigByPlacement(Boosters::EBoosterPlacement::PVP_LEVEL_WIN, config) ||
        config == nullptr) {
        return nullptr;
    }
    return &config->Id();
}

// The Pvp:: qualifier is needed because this member hides the free function of the same name.
int PvpWinScreenController::GetRequiredRewardAmount(ERewardType type, const std::string& id) const {
    return Pvp::GetRequiredRewardAmount(_snapshot, type, id,
                                        "PvpWinScreenController->GetRequiredRewardAmount: ");
}

PvpWinScreenController::RewardsData PvpWinScreenController::PrepareRewards() const {
    RewardsData data;
    data.Soft = GetRequiredRewardAmount(ERewardType::CURRENCY, PvpLevelResultRewardsProvider::SoftId);
    data.Stars = GetRequiredRewardAmount(ERewardType::CURRENCY, PvpLevelResultRewardsProvider::ScoresId);
    if (const std::string* booster = WinBoosterId()) {
        // A booster that is configured but absent from the snapshot throws, whereas a missing
        // config only leaves Boosters at 0. The placement config and the rewards provider must
        // therefore agree on the id.
        data.Boosters = GetRequiredRewardAmount(ERewardType::SKINS_BOOSTER, *booster);
    } else {
        platform::Log::Error("PvpWinScreenController", "GetPvpWinBoosterId",
                             "missing booster config for placement PVP_LEVEL_WIN; the win shows no booster");
    }
    return data;
}

void PvpWinScreenController::EarnSoft(int amount, const char* resource) {
    Quenby::Currencies::Currency* soft = _currencies.GetCurrency(PvpLevelResultRewardsProvider::SoftId);
    // Earn is called even without analytics, and a refused Earn leaves before the report, so only
    // soft actually received is tracked.
    if (soft == nullptr || !soft->Earn(amount)) {
        return;
    }
    if (_services.CurrenciesAnalytics != nullptr) {
        _services.CurrenciesAnalytics->TrackCurrencyEarn(*soft, amount, resource, resource, WinPlacement);
    }
}

void PvpWinScreenController::EarnStars(int amount, const char* resource) {
    // This call returns no success flag, so the report below depends only on the currency and the
    // analytics being present.
    _score.Earn(amount);
    if (_services.CurrenciesAnalytics != nullptr && _score.Currency() != nullptr) {
        _services.CurrenciesAnalytics->TrackCurrencyEarn(*_score.Currency(), amount, resource, resource,
                                                         WinPlacement);
    }
}

void PvpWinScreenController::ApplyBaseRewards(const RewardsData& data) {
    EarnSoft(data.Soft, WinResource);
    EarnStars(data.Stars, WinResource);
    // RewardsData holds the booster count but not its id, so the id is looked up again here.
    const std::string* booster = WinBoosterId();
    if (booster != nullptr && data.Boosters > 0) {
        _inventory.Add(*booster, data.Boosters);
        if (_services.BoostersAnalytics != nullptr) {
            // One report goes out per booster: a grant of 3 sends 3 events, while the inventory
            // gets a single Add of 3.
            for (int i = 0; i < data.Boosters; ++i) {
                _services.BoostersAnalytics->CollectAnalytics(*booster, 0, app::ECostType::FREE, "pvp_win");
            }
        }
    }
    // Outside the booster branch, so soft and stars are committed for a win without a booster too.
    _services.Store.Save();
}

// Expects the same data that ApplyBaseRewards was given, as the difference is measured against it.
// The multiplier should be at least 1: 1 pays nothing more, and a smaller one would turn positive
// rewards into negative amounts for Earn.
PvpWinScreenController::RewardsData PvpWinScreenController::ApplyMultiplierRewards(const RewardsData& data,
                                                                                   int multiplier) {
    // With 40 soft, 5 stars, 1 booster and multiplier 3 this holds 120, 15 and 3; the calls below
    // then pay 80 soft and 10 stars. The booster product is only returned.
    const RewardsData multiplied{data.Soft * multiplier, data.Stars * multiplier, data.Boosters * multiplier};
    // The separate resource name lets the reports tell the extra part from the base grant.
    EarnSoft(multiplied.Soft - data.Soft, MultiplyResource);
    EarnStars(multiplied.Stars - data.Stars, MultiplyResource);
    // The multiplied part is paid after an ad: a kill right after it must not take it back.
    _services.Store.Save();
    return multiplied;
}

// Boosters are left out of both level events; only soft and stars are sent.
void PvpWinScreenController::TrackLevelFinishEvent(const RewardsData& data) const {
    if (_services.LevelAnalytics != nullptr) {
        _services.LevelAnalytics->SendLevelFinishEvent(
            {{PvpLevelResultRewardsProvider::SoftId, data.Soft},
             {PvpLevelResultRewardsProvider::ScoresId, data.Stars}},
            false);
    }
}

void PvpWinScreenController::TrackLevelRewardsEvent(const RewardsData& data, bool usedMultiplier) const {
    if (_services.LevelAnalytics != nullptr) {
        _services.LevelAnalytics->SendLevelRewardsEvent(
            {{PvpLevelResultRewardsProvider::SoftId, data.Soft},
             {PvpLevelResultRewardsProvider::ScoresId, data.Stars}},
            usedMultiplier);
    }
}

// The flag only selects the placement name, so requests after a multiplied win can be told from
// plain ones.
void PvpWinScreenController::RequestInterstitial(bool usedMultiplier) const {
    if (_services.Interstitials != nullptr) {
        _services.Interstitials->AddRequestToShow(usedMultiplier ? "pvp/win/continue_after_multiply"
                                                                 : "pvp/win/continue");
    }
}

void PvpWinScreenController::GoToMenu() const {
    _services.GoToMenu();
}

}  // namespace brevok::Pvp
