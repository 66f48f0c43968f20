// The store screen: one vertical scroll list of group views, top first. As the screen starts
// showing, every group gets SetupBeforeShow with the screen's placement; as it starts hiding,
// SetupBeforeHide, and the badge cycle starts over. It scrolls to a group by id (the first active
// one, ignoring case) or to the next active group with a badge, wrapping around from the group
// found last; one scroll runs at a time, after a layout pass of the groups' grid. The store's
// navigation service reaches it while it exists. Fields: "view" (the screen's View), "groupsViews"
// (BaseUIStoreGroupView nodes in screen order), "scrollRect" (the ScrollView), "groupsGrid" (the
// groups' layout group), "scrollDuration" (seconds of an animated scroll, 0.3), "placement".
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class Clock;
class LayoutGroup;
class RectTransform;
class ScrollView;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace app {
class ProjectRoutinesRunner;
}

namespace brevok::Store {

class BaseUIStoreGroupView;
class StoreBadgesService;
class StoreNavigationService;

class UIStoreView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(app::ProjectRoutinesRunner& routinesRunner, StoreBadgesService& badges,
                   StoreNavigationService& navigation, platform::Clock& clock);

    // The screen is fully shown (not while showing or hiding).
    [[nodiscard]] bool IsViewVisible() const;
    // False when no active group has that id; else starts the scroll to it and returns true.
    bool TryScrollToGroup(std::string_view groupId, bool animated);
    // Scrolls, animated, to the next active group with a badge after the one found last; false
    // (nothing moves) when none has one.
    bool TryScrollToNextBadgedGroup();
    // The first active group with that id (ignoring case).
    bool TryGetGroupById(std::string_view groupId, BaseUIStoreGroupView*& group) const;
    // The index in the screen's groups of the group the badge cycle found last; -1 after a hide.
    [[nodiscard]] int LastBadgedGroupIndex() const { return _lastBadgedGroupIndex; }
    [[nodiscard]] const std::vector<platform::Ref<BaseUIStoreGroupView>>& GroupsViews() const {
        return _groupsViews;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideStarted();
    void ScrollTo(BaseUIStoreGroupView& group, bool animated);
    [[nodiscard]] platform::Routine ScrollRoutine(platform::Ref<platform::RectTransform> container, bool animated);

    platform::Ref<platform::View> _view;
    std::vector<platform::Ref<BaseUIStoreGroupView>> _groupsViews;
    platform::Ref<platform::ScrollView> _scrollRect;
    platform::Ref<platform::LayoutGroup> _groupsGrid;
    float _scrollDuration = 0.3f;
    std::string _placement;
    app::ProjectRoutinesRunner* _routinesRunner = nullptr;
    StoreBadgesService* _badges = nullptr;
    StoreNavigationService* _navigation = nullptr;
    platform::Clock* _clock = nullptr;
    platform::RoutineHandle _scrollRoutine;
    int _lastBadgedGroupIndex = -1;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
};

}  // namespace brevok::Store
