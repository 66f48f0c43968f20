// The battle pass's level list: the platform's recycling list over a scroll view, one row
// ("cellTemplate", a UIBattlePassLevelCell) per level of the snapshot, rows bound with the list's
// context. Opening puts the reached level in the middle of the viewport (clamped to the list's ends).
// ScrollerValueChanged is raised in the late frame after the list moved or its viewport was resized,
// so the widgets along the list follow. Template fields: scrollView, cellTemplate, cellSize,
// spacing, topPadding, bottomPadding.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"

namespace platform {
class ComponentRegistry;
class RecyclingList;
class ScrollView;
class UiSystem;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform
namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::BattlePass {

class BattlePassScreenController;

// What every row of the list is handed.
struct BattlePassScrollContext {
    BattlePassScreenController* ScreenController = nullptr;
    project::Rewards::RewardsIconsProvider* RewardsIconsProvider = nullptr;
};

class UIBattlePassScrollView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::di::Container& container, platform::UiSystem& ui,
                   BattlePassScreenController& screen, project::Rewards::RewardsIconsProvider& icons);

    // Shows the snapshot's levels; the rows on screen are bound at once.
    void SetContent(const BattlePassScreenSnapshotPtr& snapshot);
    // Puts the reached level in the middle of the viewport; nothing without levels.
    void OnScreenOpened(const BattlePassScreenSnapshot& snapshot);

    [[nodiscard]] float CellSize() const { return _cellSize; }
    [[nodiscard]] int LevelsCount() const { return _levelsCount; }
    // The world position of row index's centre, moved by offset vertically.
    [[nodiscard]] glm::vec2 GetItemWorldPosition(int index, float offset = 0.0f) const;
    // The levels (1-based) in view with one row more at each end; false, both 0, when none.
    bool TryGetBufferedVisibleLevelRange(int& first, int& last) const;
    [[nodiscard]] const BattlePassScrollContext& Context() const { return _context; }

    platform::Event<> ScrollerValueChanged;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    platform::RecyclingList* Initialize();
    void BindCell(int index, platform::GameObject& cell);
    [[nodiscard]] glm::vec2 ViewportSize() const;
    // World units per content unit along the list.
    [[nodiscard]] float WorldScale() const;

    platform::Ref<platform::ScrollView> _scrollView;
    std::string _cellTemplate = "ui/battle_pass/level_cell";
    float _cellSize = 200.0f;
    float _spacing = 0.0f;
    float _topPadding = 0.0f;
    float _bottomPadding = 0.0f;

    platform::di::Container* _container = nullptr;
    platform::UiSystem* _ui = nullptr;
    platform::Ref<platform::RecyclingList> _list;
    BattlePassScrollContext _context;
    BattlePassScreenSnapshotPtr _snapshot;
    glm::vec2 _lastViewportSize{0.0f};
    float _lastScrollerPosition = 0.0f;
    int _levelsCount = 0;
};

// The geometry the widgets along the list use, in world space. Template field: scrollView.
class UIBattlePassScrollLayout final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The list's ScrollerValueChanged; null without a list.
    [[nodiscard]] platform::Event<>* ScrollerValueChanged() const;
    [[nodiscard]] float GetLevelWorldYPosition(int level) const;
    [[nodiscard]] float GetLevelTopWorldPosition(int level) const;
    [[nodiscard]] float GetLevelBottomWorldPosition(int level) const;
    [[nodiscard]] glm::vec2 GetLevelBottomWorldPoint(int level) const;
    [[nodiscard]] float GetTrackStartWorldPosition() const;
    [[nodiscard]] float GetTrackEndWorldPosition() const;
    bool TryGetBufferedVisibleLevelRange(int& first, int& last) const;

private:
    platform::Ref<UIBattlePassScrollView> _scrollView;
};

}  // namespace brevok::BattlePass
