// The tab strip: a new current tab is selected alone, marked seen and announced once, asking again
// for the current tab changes nothing unless forced, and the strip's layout group runs for one
// frame after a change.
#include "skins/inventory/ui/UIInventoryTabsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InventoryViewsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/inventory/ui/UIInventoryTabView.h"

namespace brevok::Inventory {
namespace {

// Builds the JSON of one tab with its two panels. The name goes unescaped into the object name,
// the id and both panel paths, so it must hold no quote or backslash. Tab("b") gives the id
// "tab_b" and the panels "b/on" and "b/off". The two sizes differ so that a preferred width tells
// which state the tab is in.
std::string Tab(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "LayoutElement"},
        {"type": "Button"}, {"type": "UIInventoryTabView", "fields": {"id": "tab_)" +
           name + R"(",
        "selectedPanel": ")" +
           name + R"(/on", "inactivePanel": ")" + name + R"(/off",
        "selectedSize": [200, 120], "inactiveSize": [150, 100]}}],
      "children": [{"name": "on", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
                   {"name": "off", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]})";
}

class UIInventoryTabsViewTest : public inventory_views_tests::InventoryViewsFixture {
protected:
    // Init runs before the subscription and each test picks its first tab after it, so _changes
    // holds the announcements of the test's own calls.
    void SetUp() override {
        _rig->Start();
        platform::GameObject& root = Make(R"({"name": "strip", "components": [{"type": "RectTransform"},
            {"type": "HorizontalLayoutGroup"}, {"type": "UIInventoryTabsView", "fields": {"tabs": ["a", "b"],
            "layoutGroup": "."}}], "children": [)" +
                                          Tab("a") + ", " + Tab("b") + "]}");
        _strip = root.GetComponent<UIInventoryTabsView>();
        _layout = root.GetComponent<platform::HorizontalLayoutGroup>();
        ASSERT_NE(_strip, nullptr);
        _strip->Init();
        _strip->CurrentTabChanged.Subscribe(
            [this](UIInventoryTabView& tab) { _changes.push_back(tab.Id()); });
        // The screen's answer to a tap.
        _strip->TabClicked.Subscribe([this](UIInventoryTabView& tab) { _strip->SetCurrentTab(tab, false); });
    }
    UIInventoryTabView& TabAt(int index) { return *_strip->Tab(index); }
    // True only when the panel is opaque, interactable and blocks raycasts, all three at once. A
    // false answer therefore proves that at least one of them is off, not that the panel is
    // invisible.
    static bool Shown(UIInventoryTabView& tab, const char* panel) {
        const auto& group = *tab.GetGameObject().Find(panel)->GetComponent<platform::CanvasGroup>();
        return group.Alpha() == 1.0f && group.Interactable() && group.BlocksRaycasts();
    }
    static float PreferredWidth(UIInventoryTabView& tab) {
        return platform::LayoutElement::SizesOf(tab.GetGameObject(), platform::RectAxis::Horizontal)
            .preferred;
    }

    UIInventoryTabsView* _strip = nullptr;
    platform::HorizontalLayoutGroup* _layout = nullptr;
    // Ids in the order CurrentTabChanged announced them, repeats included.
    std::vector<std::string> _changes;
};

TEST_F(UIInventoryTabsViewTest, TappingTheCurrentTabAgainChangesNothingUnlessForced) {
    auto& seen = _rig->Get<InventorySeenStateController>();
    // Without a tab argument the strip picks one itself; the next check pins that to the first.
    _strip->SetCurrentTab(true);
    ASSERT_EQ(_strip->CurrentTab(), &TabAt(0));

    TabAt(1).GetGameObject().GetComponent<platform::Button>()->Click();
    // Read between the two taps, so the mark can only come from the first one.
    const bool seenOnTap = seen.IsTabSeen("tab_b");
    TabAt(1).GetGameObject().GetComponent<platform::Button>()->Click();
    _strip->SetCurrentTab(TabAt(1), false);
    _strip->SetCurrentTab(TabAt(1), true);

    // The unforced calls add nothing: "tab_a" comes from the opening call, the first "tab_b" from
    // the first tap, and the second "tab_b" from the forced call. The second tap and the unforced
    // call leave no entry.
    EXPECT_EQ(_changes, (std::vector<std::string>{"tab_a", "tab_b", "tab_b"}));
    EXPECT_TRUE(seenOnTap);
    EXPECT_TRUE(seen.IsTabSeen("tab_a"));
}

TEST_F(UIInventoryTabsViewTest, TheCurrentTabAloneShowsSelectedAndTheLayoutRunsOneFrame) {
    // Init shows every tab unselected.
    EXPECT_FALSE(Shown(TabAt(0), "on"));
    EXPECT_TRUE(Shown(TabAt(0), "off"));

    _strip->SetCurrentTab(TabAt(1), false);
    // Sampled before a frame runs, because the group is expected to be off again once the frames
    // have passed.
    const bool enabledAtChange = _layout->IsEnabled();
    Frame(2);

    EXPECT_TRUE(enabledAtChange);
    EXPECT_FALSE(_layout->IsEnabled());
    EXPECT_TRUE(Shown(TabAt(1), "on"));
    EXPECT_FALSE(Shown(TabAt(1), "off"));
    EXPECT_FALSE(Shown(TabAt(0), "on"));
    EXPECT_TRUE(Shown(TabAt(0), "off"));
    // 200 is the width in selectedSize and 150 the one in inactiveSize, so the strip resizes the
    // tabs as well as swapping their panels.
    EXPECT_EQ(PreferredWidth(TabAt(1)), 200.0f);
    EXPECT_EQ(PreferredWidth(TabAt(0)), 150.0f);
}

}  // namespace
}  // namespace brevok::Inventory
