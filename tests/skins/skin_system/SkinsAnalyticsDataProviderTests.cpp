// The player's loadout as the battle analytics report it, over the game's real skin bindings.
#include "skins/skin_system/SkinsAnalyticsDataProvider.h"

#include <gtest/gtest.h>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/analytics/ISkinsAnalyticsDataProvider.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "skins/support/GameEconomyRig.h"

namespace brevok::Skins {
namespace {

using Gameplays::Analytics::ISkinsAnalyticsDataProvider;
using Gameplays::Analytics::LevelSkinsAnalyticsEventData;

// Reads the loadout as one string through the bound ISkinsAnalyticsDataProvider, each part being
// skin, category and upgrade level. The test then changes lock state, selection and levels through
// the services of the same started rig and reads again, so the second string shows live state and
// not a copy made at start.
class SkinsAnalyticsDataProviderTest : public ::testing::Test {
protected:
    void SetUp() override { _rig.Start(); }
    std::string SkinName() {
        LevelSkinsAnalyticsEventData data;
        EXPECT_TRUE(_rig.Get<ISkinsAnalyticsDataProvider>().TryGetData(data));
        return data.SkinName();
    }

    platform::InMemorySettingsStore _store;
    // The rig is built over _store, so it is declared after it and destroyed before it.
    skins_testing::GameEconomyRig _rig{_store};
};

TEST_F(SkinsAnalyticsDataProviderTest, TheCurrentBuildingFighterAndLeaderWithTheirUpgradeLevels) {
    EXPECT_EQ(SkinName(), "hut_Building:1/scout_Fighter:1/chief_Leader:1");

    auto& collection = _rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>();
    const auto& fort = *dynamic_cast<const BrevokSkin*>(collection.FindSkin("fort"));
    _rig.Get<SkinLockStateService>().SetLockedState(fort, false);
    _rig.Get<Quenby::SkinSystem::SkinSystem>().SelectSkin(*collection.FindSkin("fort"), false);
    _rig.Get<PlayerSkinsUpgradesDataProvider>().SetLevel("fort", 3);
    // Level 0 must be reported as it is: chief shows ":0" and is neither left out nor raised to 1,
    // while the untouched scout keeps 1.
    _rig.Get<PlayerSkinsUpgradesDataProvider>().SetLevel("chief", 0);

    EXPECT_EQ(SkinName(), "fort_Building:3/scout_Fighter:1/chief_Leader:0");
}

}  // namespace
}  // namespace brevok::Skins
