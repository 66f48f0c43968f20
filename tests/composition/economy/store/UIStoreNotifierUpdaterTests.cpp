// The store's notifier over the game's extra items and a held-boosters count: the dot while
// anything is free or held, the count from 2 up, following every change once injected and enabled.
#include <gtest/gtest.h>

#include <string>

#include "economy/store/ExtraItemsService.h"
#include "economy/store/screen/UIStoreNotifierUpdater.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "composition/economy/store/StoreScreenFixture.h"

namespace brevok::Store {
namespace {

// Both badges start inactive, so a dot or count seen by a test was switched on by the updater. The
// label lies inside the count container and is hidden together with it.
constexpr const char* NotifierTemplate = R"({"name": "tab", "components": [
    {"type": "UIStoreNotifierUpdater", "fields": {"newNotifiers": ["badges/new"],
        "countContainer": "badges/count", "countText": "badges/count/label"}}],
  "children": [{"name": "badges", "children": [
    {"name": "new", "active": false},
    {"name": "count", "active": false, "children": [{"name": "label", "components": [{"type": "Text"}]}]}]}]})";

class UIStoreNotifierUpdaterTest : public store_screen_tests::StoreScreenFixture {
protected:
    // The claim comes before the template is made, so the notifier's first refresh already sees a
    // single free item. Without it each total below would be one higher.
    void SetUp() override {
        _container.Start();
        // The rig's booster slot item is free too; take it so that "Hard" is the one free item.
        rig.Get<ExtraItemsService>().Claim("skins_booster", app::ECostType::FREE, 0, "slot");
        _root = &Make(NotifierTemplate);
    }
    [[nodiscard]] bool Dot() const { return _root->Find("badges/new")->ActiveSelf(); }
    [[nodiscard]] bool CountShown() const { return _root->Find("badges/count")->ActiveSelf(); }
    [[nodiscard]] std::string Count() const {
        return platform::FindPart<platform::Text>(*_root, "badges/count/label")->DisplayedText();
    }

    platform::GameObject* _root = nullptr;
};

TEST_F(UIStoreNotifierUpdaterTest, AOneShowsTheDotAloneAndTheCountShowsFromTwo) {
    struct Case {
        int boosters;
        bool freeHardTaken;
        bool dot;
        bool count;
        const char* text;
    };
    // The number is the held boosters plus one while the free gems remain: 2 + 1 gives "3", 1 + 1
    // gives "2", and 1 + 0 leaves the dot alone. Rows run in order on one rig and a claim is not
    // undone, so rows with the gems taken must come last.
    const Case cases[] = {
        {0, false, true, false, ""},
        {2, false, true, true, "3"},
        {1, false, true, true, "2"},
        {1, true, true, false, ""},
        {0, true, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boosters << " boosters, free gems taken " << c.freeHardTaken);
        // The claim is made once, in the first row that asks for it; in later rows the current
        // cost type is no longer FREE.
        if (c.freeHardTaken && rig.Get<ExtraItemsService>().GetCurrentCostType("Hard") == app::ECostType::FREE) {
            rig.Get<ExtraItemsService>().Claim("Hard", app::ECostType::FREE, 0, "store");
        }
        boosters.Set(c.boosters);
        EXPECT_EQ(Dot(), c.dot);
        EXPECT_EQ(CountShown(), c.count);
        // The label is compared just when the count is visible, so the empty texts in the table
        // are placeholders.
        if (c.count) {
            EXPECT_EQ(Count(), c.text);
        }
    }
}

TEST_F(UIStoreNotifierUpdaterTest, ADisabledNotifierStopsFollowingAndCatchesUpWhenEnabled) {
    ASSERT_TRUE(Dot());
    _root->SetActive(false);
    rig.Get<ExtraItemsService>().Claim("Hard", app::ECostType::FREE, 0, "store");
    // This is the badge's own flag, which stays true under an inactive root. It shows that the
    // claim above did not reach the updater.
    EXPECT_TRUE(_root->Find("badges/new")->ActiveSelf()) << "no refresh while disabled";
    _root->SetActive(true);
    EXPECT_FALSE(Dot());
    // No free item is left, so the three boosters alone make up the count.
    boosters.Set(3);
    EXPECT_TRUE(Dot());
    EXPECT_EQ(Count(), "3");
}

}  // namespace
}  // namespace brevok::Store
