// The gold-rush score widget: a row per owner in the scores (Neutral never gets one), made from the
// row template under the rows' root the first time the owner shows and kept for later battles; rows
// of owners not in the current battle hide. An inactive snapshot hides the widget; an active one shows
// it (setting the rows up when it was hidden) and moves every row to its owner's score. Template
// fields: _uiContainer (the node shown and hidden), _playerScoreViewsRoot, _playerScoreItemTemplate
// (template key). Main thread only.
#pragma once

#include <map>
#include <string>

#include "app/types/PlayerType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class ISkinsManager;
}

namespace brevok::Gameplays::CombatObjectives {

struct GoldRushObjectiveSnapshot;
class UIGoldRushPlayerScoreItem;

class UIGoldRushObjectiveWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(ISkinsManager& skinsManager);

    // Hides or shows and fills the widget as the snapshot says; animated rows ease to their scores.
    void ApplySnapshot(const GoldRushObjectiveSnapshot& snapshot, bool animated);
    // Hides the container and forgets that it was showing.
    void Hide();

    [[nodiscard]] bool IsShowing() const { return _isShowing; }
    // The owner's row; null when the owner never had one.
    [[nodiscard]] UIGoldRushPlayerScoreItem* ItemOf(app::PlayerType owner) const;
    [[nodiscard]] int ItemCount() const { return static_cast<int>(_playerScoreViews.size()); }

private:
    void Show(const GoldRushObjectiveSnapshot& snapshot);
    void SetupPlayers(const GoldRushObjectiveSnapshot& snapshot);
    void ApplyScores(const GoldRushObjectiveSnapshot& snapshot, bool animated);
    [[nodiscard]] UIGoldRushPlayerScoreItem* MakeItem();
    void SetContainerShown(bool isShown);

    platform::Ref<platform::GameObject> _uiContainer;
    platform::Ref<platform::GameObject> _playerScoreViewsRoot;
    std::string _playerScoreItemTemplate = "ui/battle/gold_rush_score_item";
    std::map<app::PlayerType, platform::Ref<UIGoldRushPlayerScoreItem>> _playerScoreViews;
    ISkinsManager* _skinsManager = nullptr;
    bool _isShowing = false;
};

}  // namespace brevok::Gameplays::CombatObjectives
