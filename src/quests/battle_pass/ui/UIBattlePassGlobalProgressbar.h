// The progress rail along the level list and its level markers, laid out from the snapshot and again
// whenever the list moves. The rail runs from the top of the track headers to the endless block's
// progress target; its fill ends between the reached level's row and the next (or the endless
// target at the last level) by the progress inside the level. One marker per level in view (one row
// more at each end) shows its number, reached or locked; markers are made when more are needed and
// never destroyed. Template fields: GlobalProgressbar scrollLayout, progressRail, levelMarkers;
// ProgressRail rail, fill, endlessContent, trackHeaders; LevelMarkers container, markerTemplate;
// LevelMarker levelLabel, lockedLevelLabel, reachedGroup, lockedGroup.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class RectTransform;
class Text;
class UiSystem;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace brevok::BattlePass {

class UIBattlePassEndlessRewardWidget;
class UIBattlePassScrollLayout;
class UIBattlePassTrackHeadersWidget;

class UIBattlePassLevelMarker final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void SetLevel(int level, bool reached);
    [[nodiscard]] int Level() const { return _level; }

private:
    platform::Ref<platform::Text> _levelLabel;
    platform::Ref<platform::Text> _lockedLevelLabel;
    platform::Ref<platform::CanvasGroup> _reachedCanvasGroup;
    platform::Ref<platform::CanvasGroup> _lockedCanvasGroup;
    int _level = 0;
    bool _reached = false;
    bool _drawn = false;
};

class UIBattlePassLevelMarkers final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::di::Container& container, platform::UiSystem& ui);
    void SetContent(const BattlePassScreenSnapshot& snapshot, const UIBattlePassScrollLayout& layout);
    [[nodiscard]] int ActiveMarkers() const { return _activeMarkers; }

private:
    platform::Ref<platform::RectTransform> _containerRectTransform;
    std::string _markerTemplate = "ui/battle_pass/level_marker";
    std::vector<platform::Ref<UIBattlePassLevelMarker>> _markers;
    platform::di::Container* _container = nullptr;
    platform::UiSystem* _ui = nullptr;
    int _activeMarkers = 0;
};

class UIBattlePassProgressRail final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void SetContent(const BattlePassScreenSnapshot& snapshot, const UIBattlePassScrollLayout& layout);

private:
    platform::Ref<platform::RectTransform> _progressRailRectTransform;
    platform::Ref<platform::RectTransform> _progressFillRectTransform;
    platform::Ref<UIBattlePassEndlessRewardWidget> _endlessContent;
    platform::Ref<UIBattlePassTrackHeadersWidget> _trackHeaders;
};

class UIBattlePassGlobalProgressbar final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void SetContent(const BattlePassScreenSnapshotPtr& snapshot);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Layout();

    platform::Ref<UIBattlePassScrollLayout> _scrollLayout;
    platform::Ref<UIBattlePassProgressRail> _progressRail;
    platform::Ref<UIBattlePassLevelMarkers> _levelMarkers;
    BattlePassScreenSnapshotPtr _snapshot;
    platform::SubscriptionId _scrollerChanged = 0;
    bool _listening = false;
};

}  // namespace brevok::BattlePass
