// The perks screen over the perk tree's services (PerksRig): a 1080x1600 scroll view on a headless
// canvas with the shipped cell template, the screen's services built as the perks installer binds
// them, and a container holding what the cells' components are injected with. Rewarded ads and the
// tooltip view are fakes the test drives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PerksTestRig.h"
#include "battle/debug/PlayersUpgradesDebugDataProvider.h"
#include "core_upgrades/perks/cells/UIPerksItemContent.h"
#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/screen/IPerksRewardedAds.h"
#include "core_upgrades/perks/screen/PerkGroupsPositionProvider.h"
#include "core_upgrades/perks/screen/PerkPositionProvider.h"
#include "core_upgrades/perks/screen/PerksAnimationConfig.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "core_upgrades/perks/screen/PerksScreenComponents.h"
#include "core_upgrades/perks/screen/PerksScrollCellUpdater.h"
#include "core_upgrades/perks/screen/PerksScrollController.h"
#include "core_upgrades/perks/screen/PerksScrollRectCellRegistry.h"
#include "core_upgrades/perks/screen/UIPerksScrollRectCell.h"
#include "core_upgrades/perks/screen/UIPerksScrollView.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/ui/RecyclingList.h"
#include "support/HeadlessUi.h"

namespace perks_tests {

// The flag and the event are independent: raising loaded does not set available. To play an ad
// arriving, set available first and raise loaded after, so that listeners who ask at once see it.
class FakeRewardedAds final : public Perks::IPerksRewardedAds {
public:
    [[nodiscard]] bool IsAvailable() const override { return available; }
    // Hands out the member itself, so the event a test raises is the one the screen subscribed to.
    [[nodiscard]] platform::Event<>& Loaded() override { return loaded; }
    bool available = false;
    platform::Event<> loaded;
};

// Counts the calls and nothing else: shown is a running total that hiding does not lower, and
// IsShowingTooltip() stays false even after a show.
class RecordingTooltipView final : public Dravik::Tooltips::ITooltipView {
public:
    void ShowTooltip(const Dravik::Tooltips::TooltipParams&,
                     const std::vector<Dravik::Tooltips::TooltipData>&) override {
        ++shown;
    }
    void HideTooltip() override {}
    [[nodiscard]] bool IsShowingTooltip() const override { return false; }
    int shown = 0;
};

// The headless UI is a base class so that its scene, canvas, input and tweens are constructed
// before every member here and destroyed after them.
class PerksScreenRig : protected testing_support::HeadlessUi {
public:
    static constexpr float CellSize = 220.0f;
    // At 220 per cell, 1600 holds a little over seven rows (7.27), so a cell cut off at the edge
    // is normal.
    static constexpr float ViewHeight = 1600.0f;

    PerksScreenRig() : HeadlessUi("perks") {
        // Both registrations come before BuildView() and before any cell is made, because the cell
        // template can name just those component types the registry knows.
        Perks::RegisterPerksScreenComponents(_registry, _injectors);
        Dravik::Tooltips::UITooltipParams::Register(_registry);
        tooltips.SetView(&tooltipView);
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        // Gives the container the scene, assets and injectors of the headless UI; the fields are
        // filled just above, before anything is resolved.
        container.SetObjectContext(&_objects);
        container.BindInstance(cells);
        container.BindInstance(perks.clicks);
        container.BindInstance(_tweens);
        container.BindInstance(tooltips);
        container.BindInstance(controller);
        container.BindInstance(groupPositions);
        container.BindInstance(positions);
        container.BindInstance(animation);
        container.BindInstance(perks.provider);
        container.BindInstance(perks.upgrades);
        container.BindInstance(perks.currencies);
        // Bound under the interface, so a component that asks for IPerksRewardedAds receives the
        // fake the test controls.
        container.BindInstance<Perks::IPerksRewardedAds>(rewarded);
        container.BindInstance(perks.service);
        container.BindInstance(_stepper.Clock());
        container.BindInstance(_ui);
        // The controller starts before the scroll controller, which is built on it, and both run
        // before BuildView() injects the view.
        controller.Initialize();
        scroll.Initialize();
        BuildView();
    }
    ~PerksScreenRig() {
        // The cells go before the services they registered with.
        platform::DestroyImmediate(*_node);
        // With the cells gone, the rest ends from the outside in: the container, then the scroll
        // controller, then the controller it refers to, and the group positions last.
        container.Dispose();
        scroll.Dispose();
        controller.Dispose();
        groupPositions.Dispose();
    }

    // The scroll node under the canvas: a ScrollView over viewport/content and the perks list on it.
    void BuildView() {
        platform::GameObject& node = _scene.CreateObject("scroll", &_canvas.GetGameObject());
        _node = &node;
        platform::RectTransform& rect = platform::RectTransform::Of(node);
        rect.SetSizeDelta({1080.0f, ViewHeight});
        platform::GameObject& viewport = _scene.CreateObject("viewport", &node);
        platform::RectTransform& viewRect = platform::RectTransform::Of(viewport);
        // Anchors in opposite corners and a zero size delta make the viewport fill the scroll
        // node, that is 1080 by 1600.
        viewRect.SetAnchors({0, 0}, {1, 1});
        viewRect.SetSizeDelta({0, 0});
        viewport.AddComponent<platform::Image>();
        viewport.AddComponent<platform::RectMask>();
        platform::GameObject& content = _scene.CreateObject("content", &viewport);
        platform::RectTransform& contentRect = platform::RectTransform::Of(content);
        // Stretched along the top edge with the pivot at the top centre, so the content grows
        // downward from the viewport's top. Its height starts at 0.
        contentRect.SetAnchors({0, 1}, {1, 1});
        contentRect.SetPivot({0.5f, 1});
        contentRect.SetSizeDelta({0, 0});
        scrollView = &node.AddComponent<platform::ScrollView>();
        scrollView->SetViewport(&viewRect);
        scrollView->SetContent(&contentRect);
        // Without inertia the content does not coast after a drag, so a position read some frames
        // later is the one the test set.
        scrollView->SetInertia(false);
        view = &node.AddComponent<Perks::UIPerksScrollView>();
        // The three fields are set before Inject and the layout pass, so the view knows its scroll
        // view, template and cell size by the time either runs.
        view->_scrollView = platform::Ref<platform::ScrollView>(scrollView);
        view->_cellTemplate = "ui/perks/perk_cell";
        view->_cellSize = CellSize;
        // The view was added by hand and not instantiated from a template, so it has to be
        // injected here.
        container.Inject(*view);
        _ui.UpdateLayout();
    }

    // Opens the screen and lays it out.
    void Show() {
        controller.OnShown();
        Frame();
    }
    // A finger down and up at a screen point, a frame each.
    void Tap(glm::vec2 screen) {
        // Down and up are handled in separate frames at the same point, which makes a tap and not
        // a drag. Both use pointer 0.
        _input.Push({platform::InputEventKind::Down, 0, screen});
        Frame();
        _input.Push({platform::InputEventKind::Up, 0, screen});
        Frame();
    }
    [[nodiscard]] platform::RecyclingList& List() const { return *view->List(); }
    // The cell showing list item; null when none does.
    [[nodiscard]] Perks::UIPerksScrollRectCell* CellOf(int item) const {
        // Cells are recycled, so an inactive one can still carry the index of an item it showed
        // before; the active check keeps it from being returned.
        for (Perks::UIPerksScrollRectCell* cell : cells.GetAll()) {
            if (cell->Index() == item && cell->GetGameObject().ActiveInHierarchy()) {
                return cell;
            }
        }
        return nullptr;
    }
    // The column of type in the cell of the row; null when the row is not bound.
    [[nodiscard]] Perks::UIPerksItemContent* ColumnOf(int row, EUpgradeType type) const {
        // Rows and list items count in opposite directions, so the row is reversed before the
        // lookup, as in RowTop().
        Perks::UIPerksScrollRectCell* cell = CellOf(Perks::PerkIndexCalculator::GetReversedIndex(row));
        if (cell == nullptr) {
            return nullptr;
        }
        // Any type other than Start and Spawn ends up at "limit"; these names must match the
        // children of the cell template.
        const char* name = type == EUpgradeType::Start   ? "start"
                           : type == EUpgradeType::Spawn ? "spawn"
                                                         : "limit";
        platform::GameObject* column = cell->GetGameObject().Find(name);
        return column != nullptr ? column->GetComponent<Perks::UIPerksItemContent>() : nullptr;
    }
    // Where row's cell starts below the viewport's top now.
    [[nodiscard]] float RowTop(int row) const {
        const int item = Perks::PerkIndexCalculator::GetReversedIndex(row);
        // The scroll position is counted in cells. With item 5 at scroll position 3.5 the result
        // is 1.5 * 220 = 330 below the top; item 3 gives -110, a cell half scrolled out above it.
        return (static_cast<float>(item) - List().ScrollPosition()) * CellSize;
    }

    // Declared ahead of the screen's services because the updater, the controller and the scroll
    // controller take references into it. Below, the updater precedes the controller, and the
    // controller the scroll controller, for the same reason.
    PerksRig perks;
    FakeRewardedAds rewarded;
    RecordingTooltipView tooltipView;
    Dravik::Tooltips::TooltipSystem tooltips;
    Perks::PerksAnimationConfig animation;
    Perks::PerksScrollRectCellRegistry cells;
    Perks::PerksScrollCellUpdater updater{cells, perks.rows};
    Perks::PerksController controller{perks.service, rewarded, perks.list, updater};
    Perks::PerksScrollController scroll{controller, animation, perks.provider};
    Perks::PerkGroupsPositionProvider groupPositions;
    Perks::PerkPositionProvider positions{groupPositions};
    platform::di::ObjectContext _objects;
    // Runs on the stepper's loop, so work it schedules advances with the frames the test steps.
    platform::di::Container container{&_stepper.Loop()};
    platform::ScrollView* scrollView = nullptr;
    Perks::UIPerksScrollView* view = nullptr;

private:
    // Kept so that the destructor can take down the whole scroll tree, cells included, through its
    // root.
    platform::GameObject* _node = nullptr;
};

}  // namespace perks_tests
