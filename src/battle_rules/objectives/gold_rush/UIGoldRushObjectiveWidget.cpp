/*
 * Shows the scores of a snapshot as a set of rows. ApplySnapshot is the way in: it hides the
 * widget, or runs Show on the change from hidden to shown and then ApplyScores every time. Show
 * prepares the rows through SetupPlayers, which finds them with ItemOf and creates missing ones
 * with MakeItem. _isShowing decides whether that setup runs, so it has to change together with the
 * container.
 */
#include "battle_rules/objectives/gold_rush/UIGoldRushObjectiveWidget.h"

#include "battle/stats/ISkinsManager.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveSnapshot.h"
#include "battle_rules/objectives/gold_rush/UIGoldRushPlayerScoreItem.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace brevok::Gameplays::CombatObjectives {

void UIGoldRushObjectiveWidget::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    // The quoted names are the keys under which templates set these fields, so they have to match
    // the templates.
    injectors.Register<UIGoldRushObjectiveWidget>(registry, "UIGoldRushObjectiveWidget")
        .Field("_uiContainer", &UIGoldRushObjectiveWidget::_uiContainer)
        .Field("_playerScoreViewsRoot", &UIGoldRushObjectiveWidget::_playerScoreViewsRoot)
        .Field("_playerScoreItemTemplate", &UIGoldRushObjectiveWidget::_playerScoreItemTemplate);
}

void UIGoldRushObjectiveWidget::Construct(ISkinsManager& skinsManager) {
    _skinsManager = &skinsManager;
}

void UIGoldRushObjectiveWidget::ApplySnapshot(const GoldRushObjectiveSnapshot& snapshot, bool animated) {
    // The check on Scores comes before any use, since the methods below dereference it without
    // testing.
    if (!snapshot.IsActive || snapshot.Scores == nullptr) {
        Hide();
        return;
    }
    if (!_isShowing) {
        Show(snapshot);
    }
    ApplyScores(snapshot, animated);
}

void UIGoldRushObjectiveWidget::Hide() {
    SetContainerShown(false);
    // Clearing the flag makes the next active snapshot set the rows up again, which is how a new
    // battle gets its own owners.
    _isShowing = false;
}

void UIGoldRushObjectiveWidget::Show(const GoldRushObjectiveSnapshot& snapshot) {
    SetContainerShown(true);
    _isShowing = true;
    SetupPlayers(snapshot);
}

// Runs once per showing: hides rows whose owner has no score entry, then makes, reactivates,
// colours and fills a row for each other owner except Neutral.
void UIGoldRushObjectiveWidget::SetupPlayers(const GoldRushObjectiveSnapshot& snapshot) {
    for (auto& [owner, item] : _playerScoreViews) {
        // A row of an earlier battle's owner would show a stale score.
        if (UIGoldRushPlayerScoreItem* row = item.Get();
            row != nullptr && !snapshot.Scores->contains(owner)) {
            row->GetGameObject().SetActive(false);
        }
    }
    for (const auto& [owner, score] : *snapshot.Scores) {
        if (owner == app::PlayerType::Neutral) {
            continue;
        }
        UIGoldRushPlayerScoreItem* item = ItemOf(owner);
        // Null stands for an owner without an entry as well as for an entry whose Ref is empty; in
        // both cases a new row is made and stored.
        if (item == nullptr) {
            item = MakeItem();
            if (item == nullptr) {
                // Nothing is stored on failure, so the next showing tries this owner again.
                continue;
            }
            _playerScoreViews[owner] = platform::Ref<UIGoldRushPlayerScoreItem>(item);
        }
        // A kept row may have been hidden by the loop above in an earlier battle.
        item->GetGameObject().SetActive(true);
        // White stands in until Construct has supplied the skins manager.
        const platform::Color color = _skinsManager != nullptr
                                          ? _skinsManager->GetColorDataByPlayer(owner).ColorPalette.Area.Color
                                          : platform::Colors::White;
        item->Setup(owner, color);
        // Set at once, so a kept row does not ease from its last battle's score. The ApplyScores
        // call that follows then starts from this same value.
        item->ApplyScore(score, snapshot.TargetScore, false);
    }
}

void UIGoldRushObjectiveWidget::ApplyScores(const GoldRushObjectiveSnapshot& snapshot, bool animated) {
    for (const auto& [owner, score] : *snapshot.Scores) {
        // Neutral can have a score entry but has no row, so it is passed over here.
        if (UIGoldRushPlayerScoreItem* item = ItemOf(owner)) {
            item->ApplyScore(score, snapshot.TargetScore, animated);
        }
    }
}

UIGoldRushPlayerScoreItem* UIGoldRushObjectiveWidget::ItemOf(app::PlayerType owner) const {
    const auto found = _playerScoreViews.find(owner);
    return found != _playerScoreViews.end() ? found->second.Get() : nullptr;
}

// A null at any step carries through to the end, so a missing root, UI system, template object or
// row component all give the same log line and a null result.
UIGoldRushPlayerScoreItem* UIGoldRushObjectiveWidget::MakeItem() {
    platform::GameObject* root = _playerScoreViewsRoot.Get();
    platform::UiSystem* ui = root != nullptr ? platform::UiSystem::Of(*root) : nullptr;
    platform::GameObject* made = ui != nullptr ? ui->Instantiate(_playerScoreItemTemplate, *root) : nullptr;
    UIGoldRushPlayerScoreItem* item =
        made != nullptr ? made->GetComponent<UIGoldRushPlayerScoreItem>() : nullptr;
    if (item == nullptr) {
        platform::Log::Error("UIGoldRushObjectiveWidget", "MakeItem",
                             "no score row from '" + _playerScoreItemTemplate + "'");
    }
    return item;
}

void UIGoldRushObjectiveWidget::SetContainerShown(bool isShown) {
    if (platform::GameObject* container = _uiContainer.Get()) {
        container->SetActive(isShown);
    }
}

}  // namespace brevok::Gameplays::CombatObjectives
