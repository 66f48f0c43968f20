// The recycling grid over the rig's skins, one 100x100 cell per row in a viewport 100 high: only
// the rows in view (and a spare one each side) have cards, scrolling rebinds them, the selection
// stays with the equipped skin across recycling, a refresh re-sorts, and the card taps reach the
// screen through the view group.
#include "skins/inventory/ui/UIGridInventoryItemsView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "InventoryViewsFixture.h"
#include "platform/ui/ScrollView.h"
#include "skins/inventory/InventoryItemsController.h"
#include "skins/inventory/ui/UIInventoryItemsViewGroup.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {
namespace {

using inventory_views_tests::TestInventoryCard;

// The view stretches over the 100x100 root, and a cell is as high as the view, so one row fills it
// exactly. The content is anchored and pivoted at its top edge, which makes it grow downwards from
// row 0. Inertia is off so that a position set by a test stays put. Paths are written from the
// grid's root, hence "view/content" on the view itself.
constexpr const char* GridTemplate = R"({"name": "grid", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
    {"type": "UIGridInventoryItemsView", "fields": {"scrollView": "view", "cellSize": [100, 100]}}],
  "children": [{"name": "view", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "ScrollView", "fields": {"content": "view/content", "inertia": false}}],
    "children": [{"name": "content", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                           "sizeDelta": [0, 0]}}]}]}]})";

class UIGridInventoryItemsViewTest : public inventory_views_tests::InventoryViewsFixture {
protected:
    void SetUp() override {
        // The base fixture leaves the rig unstarted, so it is started here before the grid is made
        // and asks for its skins.
        _rig->Start();
        platform::GameObject& root = Make(GridTemplate);
        _grid = root.GetComponent<UIGridInventoryItemsView>();
        _view = root.Find("view")->GetComponent<platform::ScrollView>();
        ASSERT_NE(_grid, nullptr);
        _grid->ShowItems(_filter, "test/card");
        // Six is the least the scroll cases can work with: offset 350 expects indices 2 to 5 to be
        // bound.
        ASSERT_GE(Count(), 6) << "the rig's list must be several viewports long";
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_grid->Items().size()); }
    void ScrollToRow(int row) { ScrollTo(static_cast<float>(row) * 100.0f); }
    // Scrolls the content's top offset units above the viewport's top.
    void ScrollTo(float offset) {
        // The distance the content can travel: Count() rows of 100 less the one row the viewport
        // shows. It is a divisor below, so the list needs at least two entries.
        const float range = static_cast<float>(Count() - 1) * 100.0f;
        // The normalized position runs from 1 at the top to 0 at the bottom. With 8 entries the
        // range is 700, so offset 350 gives 0.5.
        _view->SetNormalizedPosition({0.0f, 1.0f - offset / range});
        // Rebinds at once, so callers can look at the cards without stepping a frame.
        _grid->UpdateCells();
    }
    // The card showing the entry at index, or null.
    BaseUIInventoryItem* CardAt(int index) const {
        BaseUIInventoryItem* card = nullptr;
        // Looks the card up by skin rather than by position, so it gives null for an entry that is
        // in the list but has no card bound at present.
        return _grid->TryGetItemBySkin(*_grid->Items()[static_cast<std::size_t>(index)].Skin, card) ? card
                                                                                                    : nullptr;
    }
    std::vector<std::string> ItemIds() const {
        std::vector<std::string> ids;
        for (const SkinData& data : _grid->Items()) {
            // The suffix makes a change of lock state show up in the comparison even when the skin
            // keeps its place.
            ids.push_back(data.Skin->Id() + (data.IsUnlocked ? "" : " (locked)"));
        }
        return ids;
    }
    InventoryItemsController& Controller() { return _rig->Get<InventoryItemsController>(); }

    Quenby::SkinSystem::Filter _filter;
    UIGridInventoryItemsView* _grid = nullptr;
    platform::ScrollView* _view = nullptr;
};

TEST_F(UIGridInventoryItemsViewTest, OnlyTheRowsInViewHaveCardsAndScrollingRebindsThem) {
    const int last = Count() - 1;
    // The scroll offset, then the first and last index bound: the rows in view and a spare one
    // each side.
    struct Case {
        float offset;
        int first;
        int last;
    };
    // At 350 the viewport covers 350 to 450, which is rows 3 and 4, and the spares make it 2 to 5.
    // At 0 row 1 begins right on the lower edge and counts as in view, so the spare is row 2, and
    // there is no row above to add. At the end there is none below. The return to 0 checks that
    // scrolling back binds the first rows again.
    const Case cases[] = {
        {0.0f, 0, 2}, {350.0f, 2, 5}, {static_cast<float>(last) * 100.0f, last - 1, last}, {0.0f, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset));

        ScrollTo(c.offset);

        // The four cases expect 3, 4, 2 and 3 cards. The peak of 4 is the number of cards the
        // whole test may create.
        EXPECT_EQ(_grid->BoundCardCount(), c.last - c.first + 1);
        // Walks the whole list, not just the expected range, so a card left bound to a row that
        // scrolled away is caught too.
        for (int index = 0; index < Count(); ++index) {
            BaseUIInventoryItem* card = CardAt(index);
            const bool inView = index >= c.first && index <= c.last;
            EXPECT_EQ(card != nullptr, inView) << "index " << index;
            if (card != nullptr) {
                // A recycled card must be renamed as well as rebound, or it would still carry the
                // name of its previous skin.
                EXPECT_EQ(card->GetGameObject().Name(),
                          _grid->Items()[static_cast<std::size_t>(index)].Skin->Id());
            }
        }
    }
    // As many cards as rows were bound at once did all the work.
    EXPECT_EQ(TestInventoryCard::made, 4);
}

TEST_F(UIGridInventoryItemsViewTest, TheSelectionStaysWithTheEquippedSkinAcrossRecycling) {
    const Skins::BrevokSkin* equipped = nullptr;
    for (const SkinData& data : _grid->Items()) {
        if (data.IsCurrent) {
            equipped = data.Skin;
        }
    }
    ASSERT_NE(equipped, nullptr);
    std::vector<int> rows;
    for (int row = 0; row < Count(); ++row) {
        rows.push_back(row);
    }
    // Going down and then back up brings the equipped skin's row into view from both sides, so its
    // card is recycled and bound again in each direction.
    for (int row = Count() - 1; row >= 0; --row) {
        rows.push_back(row);
    }

    for (int row : rows) {
        SCOPED_TRACE("row " + std::to_string(row));
        ScrollToRow(row);

        BaseUIInventoryItem* shown = nullptr;
        const bool inView = _grid->TryGetItemBySkin(*equipped, shown);
        // With the equipped row out of view the selection must be null. Its old card may already
        // show another skin, and keeping it selected would mark the wrong one.
        EXPECT_EQ(Controller().SelectedItem(), inView ? shown : nullptr);
        if (Controller().SelectedItem() != nullptr) {
            EXPECT_EQ(Controller().SelectedItem()->SkinData().Skin, equipped);
        }
    }
    // Selecting on the way was never an equip.
    EXPECT_TRUE(_rig->economy.analytics.wrapper.Named("armory_action").empty());
    // Asks the skin system itself, since the cards could look right while the equipped skin had
    // changed.
    EXPECT_TRUE(_rig->Get<Quenby::SkinSystem::SkinSystem>().IsSelected(*equipped));
}

TEST_F(UIGridInventoryItemsViewTest, ARefreshReSortsTheSkinsAndTheCardsInViewShowTheNewOrder) {
    // Taken before the fragment is earned; the later comparison with it proves that the order or a
    // lock really changed, so the test can't pass on a refresh that did nothing.
    const std::vector<std::string> before = ItemIds();
    // The fort unlocks with its first fragment and moves up among the unlocked skins.
    ASSERT_TRUE(_rig->Get<Skins::FragmentsController>().TryEarnFor(_rig->Skin("fort"), 1, "test", 0, ""));

    _grid->UpdateItemsSkinData();

    // The expected order is asked of the controller with the same filter and formatted as in
    // ItemIds, so no order is written into the test.
    std::vector<std::string> fresh;
    for (const SkinData& data : Controller().GetSkins(_filter)) {
        fresh.push_back(data.Skin->Id() + (data.IsUnlocked ? "" : " (locked)"));
    }
    EXPECT_NE(ItemIds(), before);
    EXPECT_EQ(ItemIds(), fresh);
    // The grid hasn't been scrolled, so indices 0 to 2 are the ones bound.
    for (int index = 0; index < 3; ++index) {
        BaseUIInventoryItem* card = CardAt(index);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->SkinData().Skin, _grid->Items()[static_cast<std::size_t>(index)].Skin);
        // The test card holds its own copy of the data, so an outdated lock state would remain
        // there if the refresh updated the list alone.
        EXPECT_EQ(card->SkinData().IsUnlocked, _grid->Items()[static_cast<std::size_t>(index)].IsUnlocked);
    }
}

TEST_F(UIGridInventoryItemsViewTest, TheGroupRelaysEachCardTapOnceUntilTheGridIsRemoved) {
    UIInventoryItemsViewGroup group;
    group.Add(_grid);
    // Adding the same grid again must not subscribe twice, or each tap below would be relayed
    // twice. The null after it must be ignored.
    group.Add(_grid);
    group.Add(nullptr);
    std::vector<std::string> relayed;
    group.ItemClicked.Subscribe(
        [&](BaseUIInventoryItem& card) { relayed.push_back("click " + card.GetGameObject().Name()); });
    group.ItemUpgradeClicked.Subscribe(
        [&](BaseUIInventoryItem& card) { relayed.push_back("upgrade " + card.GetGameObject().Name()); });
    group.ItemRewardRequested.Subscribe([&](BaseUIInventoryItem&, app::ECostType type, std::int32_t cost) {
        relayed.push_back("reward " + app::CostTypeExtensions::MemberName(type) + " " + std::to_string(cost));
    });
    group.ItemUnlockRequested.Subscribe([&](BaseUIInventoryItem&, app::ECostType type, std::int32_t cost) {
        relayed.push_back("unlock " + app::CostTypeExtensions::MemberName(type) + " " + std::to_string(cost));
    });
    // The reference stays good for the whole test because nothing scrolls or refreshes the grid
    // after this.
    BaseUIInventoryItem& card = *CardAt(0);
    const std::string id = card.GetGameObject().Name();

    card.Clicked.Invoke(card);
    card.UpgradeClicked.Invoke(card);
    card.RewardRequested.Invoke(card, app::ECostType::ADS, 1);
    card.UnlockRequested.Invoke(card, app::ECostType::SKIPIT, 2);
    // One Remove has to undo both Adds: the click raised after it must leave no entry in the list.
    group.Remove(_grid);
    card.Clicked.Invoke(card);

    EXPECT_EQ(relayed,
              (std::vector<std::string>{"click " + id, "upgrade " + id, "reward ADS 1", "unlock SKIPIT 2"}));
    // Zero shows that neither the repeated grid nor the null was left behind as an entry.
    EXPECT_EQ(group.Count(), 0);
}

TEST_F(UIGridInventoryItemsViewTest, EmptyingReturnsTheCardsToThePoolAndTheNextFillTakesThemAgain) {
    // Binds four cards (indices 2 to 5), one more than the refill at the top needs, so the pool
    // can serve it without creating any.
    ScrollTo(350.0f);
    BaseUIInventoryItem& card = *CardAt(3);
    const int made = TestInventoryCard::made;
    int taps = 0;
    _grid->ItemClicked.Subscribe([&](BaseUIInventoryItem&) { ++taps; });

    _grid->HideItems();
    // Hiding parks the card without destroying it, so its event can still be raised; the grid must
    // have let go of it by then.
    card.Clicked.Invoke(card);
    EXPECT_EQ(_grid->BoundCardCount(), 0);
    EXPECT_EQ(Controller().SelectedItem(), nullptr);

    _grid->ShowItems(_filter, "test/card");
    // Back to the top, where three cards are bound; at the old offset of 350 there would be four.
    _grid->ResetScrollPosition();
    BaseUIInventoryItem& again = *CardAt(0);
    again.Clicked.Invoke(again);

    // A parked card no longer reaches the grid; one taken again reaches it once.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(_grid->BoundCardCount(), 3);
    EXPECT_EQ(TestInventoryCard::made, made);
}

}  // namespace
}  // namespace brevok::Inventory
