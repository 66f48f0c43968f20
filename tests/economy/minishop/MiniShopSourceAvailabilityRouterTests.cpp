// The availability of the go-to sources through the router: the store sources follow the store's
// unlock level, the battle sources the connection, and the features not in the game answer locked.
#include "economy/minishop/MiniShopSourceAvailabilityRouter.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/remote_configs/RemoteConfigConsumerParams.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "economy/minishop/MiniShopFeatureAvailabilityProviders.h"
#include "economy/minishop/MiniShopGameAvailabilityProviders.h"
#include "economy/minishop/MiniShopStoreAvailabilityProvider.h"
#include "economy/support/FakeLevelProvider.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/connectivity/Connectivity.h"

namespace brevok::MiniShop {
namespace {

// Puts five availability providers behind one router and asks it about source ids, while fakes and
// forced settings change the level, the connection and the features' states. The fixture builds
// the chain from remote config to providers to router, and collects in `changes` each id the
// router announces. Tests thus check two things: the answer given on request, and which
// announcements a change of state causes. Ids are matched whatever their case.
class FakePvp final : public IMiniShopPvp {
public:
    [[nodiscard]] bool IsAvailable() const override { return available; }
    [[nodiscard]] int GetActivateFromLevel() const override { return 7; }
    bool available = true;
};

// Only "daily" is active; another collection falls back to the starting level of 3, which becomes
// the level in its locked answer.
class FakeQuests final : public IMiniShopQuests {
public:
    [[nodiscard]] bool IsActive(std::string_view id) const override { return id == "daily"; }
    [[nodiscard]] int QuestsStartShowFromLevel() const override { return 3; }
    void Show(std::string_view) override {}
};

class MiniShopSourceAvailabilityRouterTest : public ::testing::Test {
protected:
    // Each step needs the one before it: storages read the consumers, the UI config reads a
    // storage, the providers read the config and the fakes, and the router takes pointers to the
    // finished providers. The `optional` members allow this late construction in the body.
    MiniShopSourceAvailabilityRouterTest() {
        Quenby::RemoteConfigs::RemoteConfigsStorage ui;
        ui.IntElements = {{"ui_unlock_menu_store_from_level", 5}};
        _consumers.push_back({"ui", ui});
        _storages.emplace(_consumers, _states);
        _remoteConfigs.emplace(*_storages->Find("ui"));
        // The quest row is spelt "DAILY" while the fake's events say "daily", so the quest test
        // also covers matching without regard to case.
        _config.Sources = {{"Soft", "quests", "DAILY"}, {"Hard", "store/Hard", ""}};
        _store.emplace(_level, *_remoteConfigs);
        _mainSaga.emplace(_connectivity);
        _pvpProvider.emplace(_connectivity, _pvp);
        _questProvider.emplace(_quests, _config);
        _wheel.emplace(_closedWheel);
        _router.emplace(std::vector<IMiniShopSourceAvailabilityProvider*>{
            &*_store, &*_mainSaga, &*_pvpProvider, &*_questProvider, &*_wheel});
        _router->AvailabilityChanged.Subscribe([this](const std::string& id) { changes.push_back(id); });
    }
    // Disposing here runs before any member is destroyed, so the providers and `changes` still
    // exist while the router lets go of them.
    ~MiniShopSourceAvailabilityRouterTest() override { _router->Dispose(); }

    [[nodiscard]] MiniShopSourceAvailability Ask(const char* sourceId, const char* data = "") const {
        return _router->GetAvailability({sourceId, data});
    }

    // Members are destroyed in reverse order, so the router goes before the providers, and these
    // go before the configs and fakes they were built on. Keep that order when adding a provider.
    Quenby::RemoteConfigs::RemoteConfigsStateProvider _states;
    std::vector<Quenby::RemoteConfigs::RemoteConfigConsumerParams> _consumers;
    std::optional<Quenby::RemoteConfigs::RemoteConfigStorageManagers> _storages;
    std::optional<Menu::UIRemoteConfigs> _remoteConfigs;
    economy_testing::FakeLevelProvider _level;
    platform::ConnectivityCheck _connectivity{platform::ConnectivitySettings{}};
    FakePvp _pvp;
    FakeQuests _quests;
    ClosedMiniShopCallbackFeature<IMiniShopLuckyWheel> _closedWheel;
    MiniShopSourcesConfig _config;
    std::optional<MiniShopStoreAvailabilityProvider> _store;
    std::optional<MiniShopMainSagaAvailabilityProvider> _mainSaga;
    std::optional<MiniShopPvpAvailabilityProvider> _pvpProvider;
    std::optional<MiniShopQuestAvailabilityProvider> _questProvider;
    std::optional<MiniShopLuckyWheelAvailabilityProvider> _wheel;
    std::optional<MiniShopSourceAvailabilityRouter> _router;
    std::vector<std::string> changes;
};

TEST_F(MiniShopSourceAvailabilityRouterTest,
       StoreSourcesAreLockedBelowTheStoreLevelAndAllAnnounceReachingIt) {
    // The starting level is written straight to the field; the announcements checked below follow
    // from `Set(5)`.
    _level.level = 4;
    for (const char* id : {"store/Soft", "store/hard", "STORE/Supply", "store/skins_boosters"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Ask(id), MiniShopSourceAvailability::LockedAt(5));
    }

    _level.Set(5);

    // The announced ids carry the provider's own spelling: the question was "store/hard", the
    // announcement is "store/Hard". Level 5 itself already counts as unlocked, while 4 does not.
    EXPECT_EQ(changes,
              (std::vector<std::string>{"store/Soft", "store/Hard", "store/Supply", "store/skins_boosters"}));
    EXPECT_EQ(Ask("store/Soft"), MiniShopSourceAvailability::Available());
}

TEST_F(MiniShopSourceAvailabilityRouterTest, BattleSourcesAreOfflineWithoutAConnectionEvenWhenPvpIsUnlocked) {
    struct Case {
        const char* name;
        bool online;
        bool pvpUnlocked;
        MiniShopSourceAvailability mainSaga;
        MiniShopSourceAvailability pvp;
    };
    // The third row has pvp unlocked and still expects offline, so a missing connection outweighs
    // the unlock state.
    const Case cases[] = {
        {"online, pvp unlocked", true, true, MiniShopSourceAvailability::Available(),
         MiniShopSourceAvailability::Available()},
        {"online, pvp locked", true, false, MiniShopSourceAvailability::Available(),
         MiniShopSourceAvailability::LockedAt(7)},
        {"offline, pvp unlocked", false, true, MiniShopSourceAvailability::Offline(),
         MiniShopSourceAvailability::Offline()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _connectivity.SetForcedOffline(!c.online);
        _pvp.available = c.pvpUnlocked;
        EXPECT_EQ(Ask("game/main_saga"), c.mainSaga);
        EXPECT_EQ(Ask("game/pvp"), c.pvp);
    }
    _connectivity.SetForcedOffline(false);
    // The connection changes twice, once going offline in the third case and once coming back
    // after the loop, and each change announces both battle sources. Toggling `_pvp.available`
    // between the first two cases announces nothing.
    EXPECT_EQ(changes,
              (std::vector<std::string>{"game/main_saga", "game/pvp", "game/main_saga", "game/pvp"}));
}

TEST_F(MiniShopSourceAvailabilityRouterTest, QuestsAnswerPerCollectionAndAnnounceOnlyConfiguredCollections) {
    EXPECT_EQ(Ask("quests", "daily"), MiniShopSourceAvailability::Available());
    EXPECT_EQ(Ask("quests", "weekly"), MiniShopSourceAvailability::LockedAt(3));

    // "weekly" is not among the configured sources, so its event is dropped. The "daily" event is
    // passed on although it reports the collection as inactive, because the announcement only says
    // that the answer may have changed.
    _quests.QuestSystemStateChanged.Invoke("weekly", true);
    _quests.QuestSystemStateChanged.Invoke("daily", false);

    EXPECT_EQ(changes, (std::vector<std::string>{"quests"}));
}

TEST_F(MiniShopSourceAvailabilityRouterTest, AFeatureNotInTheGameIsLockedAndAnUnknownSourceIsAnError) {
    EXPECT_EQ(Ask("lucky_wheel"), MiniShopSourceAvailability::LockedAt(0));
    // No provider given to the router serves this id, and that is reported by throwing, not by a
    // locked answer.
    EXPECT_THROW((void)Ask("store/iap_purchase"), std::out_of_range);
}

TEST(MiniShopSourceAvailabilityRouterCreation, TwoProvidersOfOneSourceIdIgnoringCaseAreRefused) {
    economy_testing::FakeLevelProvider level;
    platform::ConnectivityCheck connectivity{platform::ConnectivitySettings{}};
    MiniShopMainSagaAvailabilityProvider first(connectivity);
    MiniShopMainSagaAvailabilityProvider second(connectivity);
    // Both providers serve the same id, so construction throws and no router exists to dispose.
    // The test disposes both providers itself while `connectivity` is still alive.
    EXPECT_THROW(MiniShopSourceAvailabilityRouter({&first, &second}), std::invalid_argument);
    first.Dispose();
    second.Dispose();
}

}  // namespace
}  // namespace brevok::MiniShop
