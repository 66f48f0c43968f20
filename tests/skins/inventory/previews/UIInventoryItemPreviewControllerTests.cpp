// The equipped-skin previewers over the rig's equipped skins: which tab highlights them, what a tap
// opens, the drawn skin and level, the upgrade pulse's highlight, and the simple previewer's
// activity by tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/inventory/previews/SkinPreviewWidgets.h"
#include "skins/inventory/previews/UIInventoryItemPreviewController.h"
#include "skins/inventory/previews/UIInventoryPreviewWidgets.h"
#include "skins/inventory/previews/UIMaskShape.h"
#include "skins/inventory/previews/UIPreviewerWidget.h"
#include "skins/inventory/ui/InventoryUiFixture.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"
#include "skins/skin_system/SkinRarityStyles.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {
namespace {

using Quenby::SkinSystem::Filter;
using Quenby::SkinSystem::SkinType;

// Assembles previewers from bare nodes, gives them the rig's real services, and sends in tab
// changes, content updates and button clicks directly. Results are read from the child widgets,
// from the popups the fixture records, or from the ids this subclass stores. The upgrade pulse is
// tested alone, without a controller. The two kinds of previewer treat their target groups
// differently: the controller needs all of them in the tab, the simple previewer needs one.
class RecordingPreviewer final : public UIPreviewerWidget {
public:
    // Appends without clearing, so a skin drawn twice or out of order shows up in the comparison.
    void UpdateContent(Quenby::SkinSystem::Skin& skin) override { drawn.push_back(skin.Id()); }
    std::vector<std::string> drawn;
};

class UIInventoryItemPreviewControllerTest : public inventory_ui_testing::InventoryUiFixture {
protected:
    platform::GameObject& Node(const char* name, platform::GameObject* parent = nullptr) {
        return _scene.CreateObject(name, parent != nullptr ? parent : &_canvas.GetGameObject());
    }
    // A fighter previewer with a level badge, a fighters picture and a button.
    UIInventoryItemPreviewController& Previewer(SkinType type, std::vector<std::string> groups) {
        platform::GameObject& root = Node("previewer");
        // Wakes (and subscribes to its button) once its parts are set.
        root.SetActive(false);
        platform::GameObject& buttonNode = Node("button", &root);
        buttonNode.AddComponent<platform::Button>();
        platform::GameObject& levelNode = Node("level", &root);
        _level = &levelNode.AddComponent<UIInventoryPreviewLevelWidget>();
        _level->_levelText = Node("text", &levelNode).AddComponent<platform::Text>();
        _levelShape = &Node("shape", &levelNode).AddComponent<UIMaskShape>();
        // The shape is how the tests see whether the selection reached the level badge.
        _level->_maskingShapes = {*_levelShape};
        platform::GameObject& visualNode = Node("visual", &root);
        auto& visual = visualNode.AddComponent<UISkinVisualInventoryItemWidget>();
        _fighters = &Node("fighters", &visualNode).AddComponent<UIFightersSkinPreviewWidget>();
        visual._fightersSkinPreviewWidget = *_fighters;

        auto& controller = root.AddComponent<UIInventoryItemPreviewController>();
        controller._targetSkinType = type;
        controller._targetGroups = std::move(groups);
        controller._widgets = {*_level};
        controller._skinVisualWidgets = {visual};
        controller._clickHandler = buttonNode.GetComponent<platform::Button>();
        // Construct has to come before the root is activated, because waking the controller is
        // what starts it working with these services.
        controller.Construct(_rig.Get<SkinDataProvider>(), _rig.Get<SkinPaletteProvider>(),
                             _rig.Get<Skins::SkinsRarityStylesConfig>(), _popups,
                             _rig.Get<Quenby::SkinSystem::SkinSystem>());
        root.SetActive(true);
        return controller;
    }

    // These point at the parts of the last previewer built. Each Previewer call overwrites them,
    // so a test must read them before it builds another; the scene objects own the parts.
    UIInventoryPreviewLevelWidget* _level = nullptr;
    UIMaskShape* _levelShape = nullptr;
    UIFightersSkinPreviewWidget* _fighters = nullptr;
};

TEST_F(UIInventoryItemPreviewControllerTest, ItIsHighlightedWhenTheTabShowsEveryTargetGroup) {
    struct Case {
        const char* name;
        std::vector<std::string> targets;
        std::vector<std::string> tabGroups;
        bool selected;
    };
    // The targets must be a subset of the tab's groups; order and extra groups do not matter.
    // Targets fighters and armored match a tab with armored, fighters and extra, but not one with
    // fighters alone. An empty target list has nothing to miss, so it matches a tab of any groups.
    const Case cases[] = {
        {"all targets shown", {"fighters", "armored"}, {"armored", "fighters", "extra"}, true},
        {"a target missing", {"fighters", "armored"}, {"fighters"}, false},
        {"no targets", {}, {"anything"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIInventoryItemPreviewController& previewer = Previewer(SkinType::Fighter, c.targets);
        Filter tab;
        tab.Groups = c.tabGroups;

        previewer.OnTabChanged(tab);

        EXPECT_EQ(previewer.IsSelected(), c.selected);
        // The selection has to travel on from the controller to both lists it holds: the level
        // badge in _widgets and the fighters picture inside _skinVisualWidgets.
        EXPECT_EQ(_levelShape->IsShapeEnabled(), c.selected);
        EXPECT_EQ(_fighters->IsSelected(), c.selected);
    }
}

TEST_F(UIInventoryItemPreviewControllerTest, ItDrawsTheEquippedSkinAndItsLevel) {
    UIInventoryItemPreviewController& previewer = Previewer(SkinType::Fighter, {});

    previewer.UpdateContent();

    EXPECT_TRUE(_fighters->IsShowing());
    // The test makes no upgrade, and the badge reads 1 rather than 0.
    EXPECT_EQ(_level->_levelText->DisplayedText(), "1");
}

TEST_F(UIInventoryItemPreviewControllerTest, ATapOpensTheInfoPopupOnlyForAnEquippedSkinWithACard) {
    struct Case {
        SkinType type;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{SkinType::Fighter, {"scout"}}, Case{SkinType::Color, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The fixture's popup record outlives a loop pass. Without clearing it, "scout" from the
        // Fighter case would still be there when the Color case expects an empty list.
        _popups.shown.clear();
        UIInventoryItemPreviewController& previewer = Previewer(c.type, {});

        // Invoking the button's own event, not a controller method, also proves that the
        // controller subscribed when it woke.
        previewer._clickHandler->Clicked.Invoke();

        EXPECT_EQ(_popups.shown, c.shown);
    }
}

TEST_F(UIInventoryItemPreviewControllerTest,
       TheUpgradePulseShowsWhileAvailableAndIsShapedOnlyWhileAlsoSelected) {
    struct Case {
        bool available;
        bool selected;
    };
    // All four combinations, each on a new widget, so no state carries over from one to the next.
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.available) + " selected " + std::to_string(c.selected));
        platform::GameObject& root = Node("pulse");
        auto& pulse = root.AddComponent<UIInventoryPreviewUpgradeAvailabilityWidget>();
        pulse._canvasGroup = root.AddComponent<platform::CanvasGroup>();
        pulse._animator = Node("animator", &root);
        auto& shape = Node("shape", &root).AddComponent<UIMaskShape>();
        pulse._maskingShape = shape;
        // Only the availability flag is filled in; the other fields keep their defaults.
        SkinData data;
        data.IsUpgradeAvailable = c.available;

        // The tab may change before or after the skin does.
        pulse.UpdateSelectedState(c.selected);
        pulse.UpdateContent(data);
        EXPECT_EQ(shape.IsShapeEnabled(), c.available && c.selected);
        // The second round sends the same values in the opposite order to a widget that already
        // has both, so repeated updates must leave the result as it was.
        pulse.UpdateContent(data);
        pulse.UpdateSelectedState(c.selected);
        EXPECT_EQ(shape.IsShapeEnabled(), c.available && c.selected);

        // Alpha and animator follow availability alone. An available but unselected pulse is
        // visible at alpha 1 with its shape off; a selected but unavailable one has alpha 0 and
        // its shape off.
        EXPECT_EQ(pulse._canvasGroup->Alpha(), c.available ? 1.0f : 0.0f);
        EXPECT_EQ(pulse._animator->ActiveSelf(), c.available);
    }
}

TEST_F(UIInventoryItemPreviewControllerTest,
       ASimplePreviewerDrawsEveryEquippedSkinAndIsActiveForAnyTargetGroup) {
    platform::GameObject& root = Node("simple");
    root.SetActive(false);
    auto& previewer = root.AddComponent<RecordingPreviewer>();
    previewer.Construct(_rig.Get<Quenby::SkinSystem::SkinSystem>());
    previewer._targetGroups = {"fighters", "armored"};

    // Activation by itself has to trigger the drawing: the test never calls UpdateContent.
    root.SetActive(true);
    EXPECT_EQ(previewer.drawn, _rig.Get<Quenby::SkinSystem::SkinSystem>().GetCurrentIds());
    // Guards the comparison above, which would also pass if both lists were empty.
    EXPECT_EQ(previewer.drawn.size(), 5u);

    Filter tab;
    // One shared group, armored, is enough here, though fighters is missing. The controller tested
    // above would not be selected by this tab.
    tab.Groups = {"extra", "armored"};
    previewer.OnTabChanged(tab);
    EXPECT_TRUE(root.ActiveSelf());
    tab.Groups = {"extra"};
    // With no target group left in the tab, the previewer switches off its own game object.
    previewer.OnTabChanged(tab);
    EXPECT_FALSE(root.ActiveSelf());
}

}  // namespace
}  // namespace brevok::Inventory
