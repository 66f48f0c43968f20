// A tab's list in inventory order and the selected card: taking a card equips and refreshes, a
// locked or already selected card cannot be taken.
#include "skins/inventory/InventoryItemsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/support/InventoryRig.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

using Quenby::SkinSystem::SkinType;

class FakeCard final : public BaseUIInventoryItem {
public:
    [[nodiscard]] const Inventory::SkinData& SkinData() const override { return data; }
    void SetSkinData(const Inventory::SkinData& value) override {
        data = value;
        ++updates;
    }
    void Setup(const Inventory::SkinData& value, const Gameplays::ColorPalette&) override { SetSkinData(value); }
    Inventory::SkinData data;
    int updates = 0;
};

class InventoryItemsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _rig.Start();
        // The fort unlocks with its first fragment.
        ASSERT_TRUE(_rig.Get<Skins::FragmentsController>().TryEarnFor(_rig.Skin("fort"), 1, "test", 0, ""));
        _controller = &_rig.Get<InventoryItemsController>();
    }
    // Destroys the scenes, and the cards in them, while the rig and the frame loop still exist.
    void TearDown() override { _scenes.reset(); }

    // Makes a card that already holds its skin's present snapshot. The data is written directly
    // and the count set to 0, so updates shows only what the controller does later.
    FakeCard& Card(const char* id) {
        auto& card = _scene->CreateObject(id).AddComponent<FakeCard>();
        card.data = _rig.Get<SkinDataProvider>().CreateDataFor(_rig.Skin(id));
        card.updates = 0;
        return card;
    }
    std::string CurrentBuilding() {
        return _rig.Get<Quenby::SkinSystem::SkinSystem>().GetCurrent(SkinType::Building)->Id();
    }
    std::vector<economy_testing::SentEvent> Takes() {
        return _rig.economy.analytics.wrapper.Named("armory_action");
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    skins_testing::InventoryRig _rig{_store};
    InventoryItemsController* _controller = nullptr;
    testing_support::FrameStepper _stepper;
    // Declared after the stepper whose loop it is built on, and before the scene it creates; the
    // initializers run in that order.
    std::unique_ptr<platform::SceneManager> _scenes =
        std::make_unique<platform::SceneManager>(_stepper.Loop());
    platform::Scene* _scene = &_scenes->CreateScene("inventory");
};

TEST_F(InventoryItemsControllerTest, ATabListsItsShownSkinsUnlockedFirstThenByRarityInCollectionOrderOnTies) {
    Quenby::SkinSystem::Filter cards;
    cards.HasCard = Quenby::SkinSystem::EHasCard::HasCard;
    cards.ExcludeGroups = {"armored"};
    _rig.economy.level.Set(10);

    std::vector<std::string> ids;
    for (const SkinData& data : _controller->GetSkins(cards)) {
        // The suffix puts the lock state into the compared text, so one comparison covers both
        // order and lock.
        ids.push_back(data.Skin->Id() + (data.IsUnlocked ? "" : " (locked)"));
    }

    // The knight is filtered out by its group; the boss is locked, the fort unlocked by its fragment.
    EXPECT_EQ(ids, (std::vector<std::string>{"scout", "hut", "chief", "fort", "boss (locked)"}));
}

TEST_F(InventoryItemsControllerTest, TakingACardEquipsItsSkinAndRefreshesTheOldAndTheNewCard) {
    FakeCard& hut = Card("hut");
    FakeCard& fort = Card("fort");
    // Makes the hut the old card without taking it, so this step adds no event to the count
    // checked at the end.
    _controller->SetSelectedItem(hut, false);
    // The hut has to start as the equipped skin, or its flag being false at the end would prove
    // nothing.
    ASSERT_TRUE(hut.data.IsCurrent);
    // A listener of the selection (the screen) takes the same card again from inside the equip.
    _rig.Get<Quenby::SkinSystem::SkinSystem>().SkinSelected.Subscribe(
        [&](Quenby::SkinSystem::Skin&) { _controller->SetSelectedItem(fort, false); });

    // The equip raises SkinSelected before this call returns, so the listener above enters
    // SetSelectedItem again with the fort. The nested call must neither send a second event nor
    // disturb the selection.
    _controller->SetSelectedItem(fort, true);

    EXPECT_EQ(CurrentBuilding(), "fort");
    // Looks for the id inside the stored text, so the check does not depend on the format around
    // it.
    EXPECT_NE(_store.GetString("current_skin").find("fort"), std::string::npos);
    EXPECT_EQ(_controller->SelectedItem(), &fort);
    EXPECT_TRUE(fort.data.IsCurrent);
    EXPECT_FALSE(hut.data.IsCurrent);
    const auto takes = Takes();
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].parameters.at("action"), "take");
    EXPECT_EQ(takes[0].parameters.at("armory_id"), "fort");
    EXPECT_EQ(takes[0].parameters.at("armory_level"), "1");
}

TEST_F(InventoryItemsControllerTest, ALockedCardOrTheSelectedCardCannotBeTaken) {
    FakeCard& hut = Card("hut");
    FakeCard& boss = Card("boss");
    _controller->SetSelectedItem(hut, false);
    // Selecting the hut may have refreshed it, so its count starts again from 0 for the cases
    // below.
    hut.updates = 0;
    struct Case {
        const char* what;
        FakeCard* card;
    };
    const Case cases[] = {{"locked", &boss}, {"already selected", &hut}};
    // The cases share one selection on purpose: a refused take leaves the hut selected, which is
    // what the second case relies on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);

        _controller->SetSelectedItem(*c.card, true);

        EXPECT_EQ(_controller->SelectedItem(), &hut);
        EXPECT_EQ(c.card->updates, 0);
        // The current skin is read for both the leader and the building, so a wrong equip of
        // either type would show.
        EXPECT_EQ(_rig.Get<Quenby::SkinSystem::SkinSystem>().GetCurrent(SkinType::Leader)->Id(), "chief");
        EXPECT_EQ(CurrentBuilding(), "hut");
        EXPECT_TRUE(Takes().empty());
    }
}

TEST_F(InventoryItemsControllerTest, ADestroyedSelectedCardIsNoLongerSelected) {
    FakeCard& hut = Card("hut");
    FakeCard& fort = Card("fort");
    _controller->SetSelectedItem(hut, false);

    // The hut is gone before the next selection, so the controller meets a remembered card that no
    // longer exists. It has to select the fort without refreshing the old card. The hut reference
    // must not be used after this line.
    platform::DestroyImmediate(hut.GetGameObject());
    _controller->SetSelectedItem(fort, false);

    EXPECT_EQ(_controller->SelectedItem(), &fort);
}

}  // namespace
}  // namespace brevok::Inventory
