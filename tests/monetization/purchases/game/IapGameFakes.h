// The game's side of purchases over the scripted store: the converter, the rewards invoker and the UI
// flow over fakes of the game's rewards (currencies "Hard" and "Soft", the skin "skin_a", the bonus
// "Bomb"), the rewards popup, the popups and connectivity.
#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "monetization/ads/core/NoAdsController.h"
#include "monetization/consent/IInternetReachability.h"
#include "monetization/purchases/PurchasesTestRig.h"
#include "monetization/purchases/game/IAPProductPayoutsConverter.h"
#include "monetization/purchases/game/IAPRewardsInvoker.h"
#include "monetization/purchases/game/IAPRewardsUIFlowController.h"
#include "monetization/purchases/game/IAPRewardsViewProvider.h"
#include "monetization/purchases/game/IapGameSeams.h"

namespace iap_game_tests {

using brevok::IAPs::EIapErrorKind;
using brevok::IAPs::EIapRewardKind;
using brevok::IAPs::IapReward;
using purchases_tests::EProductPayoutType;
using purchases_tests::EProductType;
using purchases_tests::PaymentFailureData;

// Keeps each collected batch for inspection and, when given a settings store, also writes the
// amounts there, so tests can see both what was asked for and what was committed.
class FakeRewardsGame final : public brevok::IAPs::IIapRewardsGame {
public:
    struct Collection {
        std::vector<IapReward> rewards;
        std::string resourceType, resourceId, placement;
        int amount = 0;
    };

    // Decides which ids the converter may turn into rewards. The comparison is exact, so "bomb" is
    // refused while "Bomb" passes.
    [[nodiscard]] bool CanBuild(const IapReward& reward) const override {
        switch (reward.Kind) {
            case EIapRewardKind::Currency:
                return reward.Id == "Hard" || reward.Id == "Soft";
            case EIapRewardKind::Skin:
            case EIapRewardKind::SkinFragments:
                return reward.Id == "skin_a";
            case EIapRewardKind::Consumable:
                return reward.Id == "Bomb";
            // Kinds without an id list here, such as NoAds, SkinsBooster and StickersPack, are
            // accepted whatever their id.
            default:
                return true;
        }
    }
    void CollectRewards(std::span<const IapReward> rewards, std::string_view resourceType,
                        std::string_view resourceId, int resourceAmount,
                        std::string_view placement) override {
        // The span is copied because it only views the caller's rewards, while tests read the
        // batch after the call has returned.
        collections.push_back({{rewards.begin(), rewards.end()},
                               std::string(resourceType),
                               std::string(resourceId),
                               std::string(placement),
                               resourceAmount});
        // Without a store the call is only recorded; the converter tests use the fake this way.
        if (settings != nullptr) {
            for (const IapReward& reward : rewards) {
                const std::string key = "granted." + reward.Id;
                // Amounts add up under the id, so a repeated grant is visible: the first 80 Hard
                // gives 80, and a second would give 160.
                settings->SetInt(key, settings->GetInt(key) + reward.Amount);
            }
            // One save after the whole batch, never one per reward. Anything the caller wrote to
            // the same store beforehand lands in this commit too, which the test of a pack with
            // no_ads and currency depends on.
            settings->Save();
        }
    }

    // Not owned; it must outlive the fake's last CollectRewards call.
    platform::ISettingsStore* settings = nullptr;
    std::vector<Collection> collections;
};

class FakeRewardsView final : public brevok::IAPs::IIapRewardsView {
public:
    void Show(std::span<const IapReward> rewards, std::function<void()> completion) override {
        shown.emplace_back(rewards.begin(), rewards.end());
        // Held and not run, so a test chooses when the popup "hides" by calling the stored
        // completion itself.
        completions.push_back(std::move(completion));
    }
    std::vector<std::vector<IapReward>> shown;
    std::vector<std::function<void()>> completions;
};

class FakePopups final : public brevok::IAPs::IIapPopups {
public:
    void ShowLoading() override { loading = true; }
    void HideLoading() override { loading = false; }
    void ShowError(EIapErrorKind kind) override { errors.push_back(kind); }
    // Holds only the latest state, so repeated show or hide calls are not counted.
    bool loading = false;
    std::vector<EIapErrorKind> errors;
};

class FakeInternet final : public Kelvo::IInternetReachability {
public:
    [[nodiscard]] bool IsInternetReachable() const override { return reachable; }
    // Online by default; a test that expects a NoInternet error has to switch this off first.
    bool reachable = true;
};

// One run of the library with the game's side on top.
struct GameRun {
    GameRun(testing_support::SaveCountingStore& settings, purchases_tests::ScriptedStore& store)
        : run(settings, store, false) {
        // The fake game writes to the same store as the library, so a grant and the library's own
        // records can share a commit.
        game.settings = &settings;
    }
    // The invoker is initialized before the flow, which listens to it. This is separate from
    // construction so that a test can prepare things between the two.
    void Start() {
        invoker.Initialize();
        flow.Initialize();
    }
    ~GameRun() {
        // Reverse order of Start: the flow lets go of the invoker before the invoker itself is
        // disposed, while all members still exist.
        flow.Dispose();
        invoker.Dispose();
    }

    // The order of the members matters. Those below are built from references to earlier ones, so
    // moving run, noAds or converter under invoker would hand out members that are not constructed
    // yet.
    purchases_tests::PurchasesRun run;
    FakeRewardsGame game;
    FakeRewardsView view;
    FakePopups popups;
    FakeInternet internet;
    Dravik::Ads::NoAds::NoAdsController noAds{run.settings};
    brevok::IAPs::IAPProductPayoutsConverter converter{game};
    brevok::IAPs::IAPRewardsInvoker invoker{run.facade, run.pendingRewards, run.controller,
                                            noAds,      converter,          game};
    brevok::IAPs::UI::IAPRewardsViewProvider viewProvider{view};
    brevok::IAPs::UI::IAPRewardsUIFlowController flow{run.facade, invoker, popups, viewProvider, internet};
};

}  // namespace iap_game_tests
