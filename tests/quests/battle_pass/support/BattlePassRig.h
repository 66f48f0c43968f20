// The battle pass's services in a child container over the economy rig, as the main menu binds
// them over the project's: a store that remembers every commit (so a test can "kill" the game at
// a commit and start again from it), a manual UTC clock, the quest systems with one collection, a
// purchases facade and a rewards popup that record what they get, and a catalogue built in code.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "platform/async/TaskCompletionSource.h"
#include "quests/battle_pass/analytics/IBattlePassScreenEvents.h"
#include "quests/battle_pass/model/BattlePassCatalogConfig.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"
#include "skins/support/GameEconomyRig.h"
#include "support/FrameStepper.h"

namespace battle_pass_tests {

using Committed = std::map<std::string, quests_tests::CommitTrackingStore::Value>;

// UTC now as the test sets it.
class ManualUtcClock final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    void Set(int year, int month, int day, int hour = 0, int minute = 0) {
        now = app::DateTime::FromParts(year, month, day, hour, minute, 0, 0, app::DateTimeKind::Utc);
    }
    app::DateTime now = app::DateTime::FromParts(2026, 3, 15, 10, 0, 0, 0, app::DateTimeKind::Utc);
};

class FakePurchases final : public Quenby::Purchases::IPurchasesFacade {
public:
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool InitializePurchase(std::string_view productId, std::string_view placement) override {
        requests.emplace_back(productId, placement);
        PurchaseStarted.Invoke(std::string(productId), std::string(placement));
        return true;
    }
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view) const override { return false; }
    bool TryGetProduct(std::string_view productId, Quenby::Purchases::ProductData& product) const override {
        const auto found = products.find(std::string(productId));
        if (found == products.end()) {
            return false;
        }
        product = found->second;
        return true;
    }
    bool TryGetProductPayouts(std::string_view, Quenby::Purchases::ProductPayoutsData&) const override {
        return false;
    }
    bool TryConvert(const Quenby::Purchases::ProductPayoutData&, project::Rewards::RewardEntityData&,
                    std::string& error) const override {
        error = "not here";
        return false;
    }
    // The store's answer to the last request.
    void Complete(const std::string& productId, const std::string& transactionId) {
        PurchaseCompleted.Invoke({productId, 1, transactionId, "", "", "", false}, "battle_pass");
    }
    void Fail(const std::string& productId) {
        PurchaseFailed.Invoke({productId, 1, Quenby::Purchases::EPurchaseFailureReason::UserCancelled},
                              "battle_pass");
    }

    std::map<std::string, Quenby::Purchases::ProductData> products;
    std::vector<std::pair<std::string, std::string>> requests;
};

class FakeScreenEvents final : public brevok::BattlePass::IBattlePassScreenEvents {};

// Records each show with its texts; a show completes when the test says so (or at once).
class RecordingRewardsPopup final : public project::Rewards::IRewardsViewController {
public:
    struct Shown {
        std::vector<project::Rewards::RewardEntityData> rewards;
        project::Rewards::LocalizationData localization;
    };
    void Show(std::span<const project::Rewards::RewardEntityData> rewards,
              const project::Rewards::GiftBoxData&, const project::Rewards::DoubleRewardsData&,
              const project::Rewards::LocalizationData& localization,
              std::function<void()> completed) override {
        shown.push_back({{rewards.begin(), rewards.end()}, localization});
        if (completeAtOnce && completed) {
            completed();
        } else {
            pending = std::move(completed);
        }
    }
    platform::Task<void> Show(const project::Rewards::RewardEntityData& reward,
                              const project::Rewards::GiftBoxData&,
                              const project::Rewards::DoubleRewardsData&,
                              const project::Rewards::LocalizationData& localization) override {
        shown.push_back({{reward}, localization});
        platform::TaskCompletionSource<void> done;
        done.TrySetResult();
        return done.Task();
    }
    std::vector<Shown> shown;
    bool completeAtOnce = true;
    std::function<void()> pending;
};

// One catalogue in code: levels at the given thresholds (free Soft 10 x level, premium Hard level,
// "Hard" price per level), an endless Soft 50 reward every endlessPoints, and bindings contents
// (progressions "p0", "p1", ... of the same table, titles "title_0", ...).
struct CatalogSpec {
    std::vector<int> thresholds{0, 100, 250, 450};
    std::vector<int> hardCosts;
    int endlessPoints = 200;
    int bindings = 1;
    brevok::BattlePass::EBattlePassSeasonDurationType durationType =
        brevok::BattlePass::EBattlePassSeasonDurationType::Days;
    int durationDays = 28;
    std::string anchor = "2026-01-01 00:00:00Z";
    int availableFromLevel = 2;
    std::string productId = "battle_pass_premium";
};
[[nodiscard]] brevok::BattlePass::BattlePassCatalogConfig MakeCatalog(const CatalogSpec& spec);

class BattlePassRig {
public:
    explicit BattlePassRig(const CatalogSpec& spec = {}, const Committed& committed = {});
    ~BattlePassRig();
    BattlePassRig(const BattlePassRig&) = delete;
    BattlePassRig& operator=(const BattlePassRig&) = delete;

    // Starts the economy, then the battle pass (its hooks run).
    void Start();
    template <class T>
    T& Get() {
        return _pass->Resolve<T>();
    }
    // The level the pass unlocks at and the quest collection active.
    void Unlock();
    // Trophy points as a collected quest adds them.
    void AddTrophyPoints(int points);
    void Step(int frames = 1) { stepper.Step(frames, 1.0 / 60.0); }
    // Sets the remote switch of the pass in the storage "events".
    void SetRemoteEnabled(bool enabled);
    [[nodiscard]] int Hard();
    [[nodiscard]] int Soft();

    testing_support::FrameStepper stepper;
    quests_tests::CommitTrackingStore store;
    skins_testing::GameEconomyRig economy{store};
    ManualUtcClock utc;
    FakePurchases purchases;
    FakeScreenEvents screen;
    RecordingRewardsPopup popup;
    Dravik::Quests::QuestsCollectionConfigs collections;
    brevok::BattlePass::BattlePassCatalogConfig catalog;
    Quenby::RemoteConfigs::RemoteConfigsStateProvider remoteStates;
    std::unique_ptr<Quenby::RemoteConfigs::RemoteConfigStorageManagers> remote;

private:
    std::unique_ptr<platform::di::Container> _pass;
};

}  // namespace battle_pass_tests
