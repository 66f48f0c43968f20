/*
 * Drives the store's list of groups and the scrolling between them. Construct stores the services
 * and attaches the screen to navigation, while Awake subscribes to the view, whose show and hide
 * events prepare the groups. Both public scroll requests pick an active group and end in ScrollTo,
 * which replaces the running scroll routine with a new one. The badge cycle lives in
 * _lastBadgedGroupIndex, which hiding resets and scrolling by id leaves alone. OnDestroy undoes
 * the subscriptions, the routine and the attachment.
 */
#include "economy/store/screen/UIStoreView.h"

#include "app/components/UIScrollRectExtensions.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "economy/store/screen/BaseUIStoreGroupView.h"
#include "economy/store/screen/StoreBadgesService.h"
#include "economy/store/screen/StoreNavigationService.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

namespace brevok::Store {

void UIStoreView::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStoreView>(registry, "UIStoreView")
        .Field("view", &UIStoreView::_view)
        .Field("groupsViews", &UIStoreView::_groupsViews)
        .Field("scrollRect", &UIStoreView::_scrollRect)
        .Field("groupsGrid", &UIStoreView::_groupsGrid)
        .Field("scrollDuration", &UIStoreView::_scrollDuration)
        .Field("placement", &UIStoreView::_placement);
}

void UIStoreView::Construct(app::ProjectRoutinesRunner& routinesRunner, StoreBadgesService& badges,
                            StoreNavigationService& navigation, platform::Clock& clock) {
    _routinesRunner = &routinesRunner;
    _badges = &badges;
    _navigation = &navigation;
    _clock = &clock;
    navigation.Attach(*this);
}

void UIStoreView::Awake() {
    if (platform::View* view = _view.Get()) {
        _showStarted = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hideStarted = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
}

void UIStoreView::OnDestroy() {
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_showStarted);
        view->HideStarted.Unsubscribe(_hideStarted);
    }
    // Construct may not have run when the component is destroyed, so the injected pointers are
    // checked before use.
    if (_routinesRunner != nullptr) {
        _routinesRunner->StopRoutine(_scrollRoutine);
    }
    if (_navigation != nullptr) {
        _navigation->Detach(*this);
    }
}

bool UIStoreView::IsViewVisible() const {
    const platform::View* view = _view.Get();
    return view != nullptr && view->IsVisible();
}

void UIStoreView::OnShowStarted() {
    for (const platform::Ref<BaseUIStoreGroupView>& ref : _groupsViews) {
        if (BaseUIStoreGroupView* group = ref.Get()) {
            group->SetupBeforeShow(_placement, false);
        }
    }
}

void UIStoreView::OnHideStarted() {
    // With -1, the first step of the next search lands on index 0, the top group.
    _lastBadgedGroupIndex = -1;
    for (const platform::Ref<BaseUIStoreGroupView>& ref : _groupsViews) {
        if (BaseUIStoreGroupView* group = ref.Get()) {
            group->SetupBeforeHide();
        }
    }
}

bool UIStoreView::TryGetGroupById(std::string_view groupId, BaseUIStoreGroupView*& group) const {
    for (const platform::Ref<BaseUIStoreGroupView>& ref : _groupsViews) {
        BaseUIStoreGroupView* candidate = ref.Get();
        // Inactive groups are passed over, so when two groups share an id and the first is
        // inactive, the second is found.
        if (candidate != nullptr && candidate->IsActive() && candidate->HasGroupId(groupId)) {
            group = candidate;
            return true;
        }
    }
    // The out parameter is written on failure too, so a caller never keeps a stale group.
    group = nullptr;
    return false;
}

bool UIStoreView::TryScrollToGroup(std::string_view groupId, bool animated) {
    BaseUIStoreGroupView* group = nullptr;
    if (!TryGetGroupById(groupId, group)) {
        return false;
    }
    ScrollTo(*group, animated);
    return true;
}

bool UIStoreView::TryScrollToNextBadgedGroup() {
    const int count = static_cast<int>(_groupsViews.size());
    if (count == 0 || _badges == nullptr) {
        return false;
    }
    // Runs through count steps, so the last step returns to the group found last. If it is the
    // only one with a badge, it is found again and scrolled to again.
    for (int step = 1; step <= count; ++step) {
        // Wraps past the end: with 4 groups and 3 found last, step 1 gives index 0. From -1, steps
        // 1 to 4 give 0 to 3.
        const int index = ((_lastBadgedGroupIndex + step) % count + count) % count;
        BaseUIStoreGroupView* group = _groupsViews[static_cast<std::size_t>(index)].Get();
        if (group != nullptr && group->IsActive() && group->HasBadge(*_badges)) {
            // Remembered so that the next call starts one past this group; a search that finds
            // nothing leaves the old index in place.
            _lastBadgedGroupIndex = index;
            ScrollTo(*group, true);
            return true;
        }
    }
    return false;
}

void UIStoreView::ScrollTo(BaseUIStoreGroupView& group, bool animated) {
    if (_routinesRunner == nullptr) {
        return;
    }
    // Two routines moving the same scroll view would work against each other, so the earlier one
    // ends first, even if it is still waiting for layout.
    _routinesRunner->StopRoutine(_scrollRoutine);
    _scrollRoutine = _routinesRunner->StartRoutine(
        ScrollRoutine(platform::Ref<platform::RectTransform>(group.Container()), animated));
}

// Runs on the project's runner, so the screen may be gone at any wait: everything it reaches is
// held weakly and checked after each.
platform::Routine UIStoreView::ScrollRoutine(platform::Ref<platform::RectTransform> container, bool animated) {
    // Taken before the layout wait, because this may no longer be valid afterwards; from then on
    // members are read through alive.
    const platform::Ref<UIStoreView> self(*this);
    // Positions are only worth reading once the grid has been laid out. Without a grid the scroll
    // goes ahead with no wait.
    if (platform::LayoutGroup* grid = _groupsGrid.Get()) {
        co_await app::UIScrollRectExtensions::RefreshLayoutRoutine(*grid);
    }
    UIStoreView* alive = self.Get();
    platform::RectTransform* target = container.Get();
    platform::ScrollView* scroll = alive != nullptr ? alive->_scrollRect.Get() : nullptr;
    // A lost screen also leaves scroll null, so this one test covers alive as well, and the code
    // below can use it unchecked.
    if (scroll == nullptr || target == nullptr) {
        co_return;
    }
    if (animated) {
        co_await app::UIScrollRectExtensions::ScrollToVerticalPositionAnimatedRoutine(
            *alive->_clock, *scroll, *target, alive->_scrollDuration);
    } else {
        app::UIScrollRectExtensions::JumpToVerticalPositionInstant(*scroll, *target);
    }
}

}  // namespace brevok::Store
