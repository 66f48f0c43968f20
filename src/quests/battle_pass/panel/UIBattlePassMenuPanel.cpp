/*
 * Draws the battle pass's state into the main menu from two inputs. Screen snapshots reach the
 * panel, which sets its own visibility and hands them on to its widgets. Changes in the held-back
 * star points reach the progress widget directly, and it works out level and segment again from
 * the state and progress services. Panel and progress widget both start listening once they are
 * injected and enabled, in whichever order that happens, and stop when disabled.
 */
#include "quests/battle_pass/panel/UIBattlePassMenuPanel.h"

#include <algorithm>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quests/battle_pass/panel/BattlePassQuestStarsContext.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/screen/BattlePassScreenController.h"
#include "quests/battle_pass/season/BattlePassPopupService.h"
#include "quests/battle_pass/ui/UIBattlePassWidgets.h"

namespace brevok::BattlePass {

void UIBattlePassMenuPanel::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIBattlePassMenuPanel>(registry, "UIBattlePassMenuPanel");
    RegisterFields(registration);
    registration.Field("button", &UIBattlePassMenuPanel::_uiButton)
        .Field("widgets", &UIBattlePassMenuPanel::_widgets);
}

void UIBattlePassMenuPanel::Construct(BattlePassPopupService& popups, BattlePassScreenController& screen) {
    _battlePassPopupService = &popups;
    _screenController = &screen;
    _isInjected = true;
    // OnEnable may have run before injection and started nothing, so this catches up. When
    // Construct comes first, OnEnable starts the listening instead.
    if (_isEnabled) {
        StartListening();
    }
}

void UIBattlePassMenuPanel::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        StartListening();
    }
}

void UIBattlePassMenuPanel::OnDisable() {
    _isEnabled = false;
    StopListening();
}

void UIBattlePassMenuPanel::StartListening() {
    // A second subscription would overwrite the stored ids, and the first one could then no longer
    // be removed.
    if (_listening) {
        return;
    }
    _listening = true;
    if (platform::Button* button = _uiButton.Get()) {
        _clicked = button->Clicked.Subscribe([this] { _battlePassPopupService->ShowPopup(Placement); });
    }
    _snapshotChanged = _screenController->SnapshotChanged.Subscribe(
        [this](const BattlePassScreenSnapshotPtr& snapshot) { Apply(*snapshot); });
    // The event reports only later changes, so the current snapshot is drawn at once. This also
    // catches up on changes missed while the panel was disabled.
    Apply(*_screenController->Snapshot());
}

void UIBattlePassMenuPanel::StopListening() {
    if (!_listening) {
        return;
    }
    _listening = false;
    if (platform::Button* button = _uiButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _screenController->SnapshotChanged.Unsubscribe(_snapshotChanged);
}

void UIBattlePassMenuPanel::Apply(const BattlePassScreenSnapshot& snapshot) {
    ChangeActiveState(snapshot.IsAvailable, false);
    if (!snapshot.IsAvailable) {
        return;
    }
    for (auto& widget : _widgets) {
        // An empty entry in the template's list is skipped, and the other widgets are still drawn.
        if (BaseUIBattlePassWidget* view = widget.Get()) {
            view->SetContent(snapshot);
        }
    }
}

void UIBattlePassNotificationWidget::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassNotificationWidget>(registry, "UIBattlePassNotificationWidget")
        .Field("canvasGroup", &UIBattlePassNotificationWidget::_canvasGroup);
}

void UIBattlePassNotificationWidget::SetContent(const BattlePassScreenSnapshot& snapshot) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        // Only the alpha changes: the badge's object stays active while it cannot be seen.
        group->SetAlpha(snapshot.IsAvailable && snapshot.HasClaimableRewards ? 1.0f : 0.0f);
    }
}

void UIBattlePassMenuProgressWidget::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassMenuProgressWidget>(registry, "UIBattlePassMenuProgressWidget")
        .Field("slider", &UIBattlePassMenuProgressWidget::_progressSlider)
        .Field("pointsLabel", &UIBattlePassMenuProgressWidget::_pointsLabel)
        .Field("pointsFormat", &UIBattlePassMenuProgressWidget::_pointsFormat)
        .Field("levelLabel", &UIBattlePassMenuProgressWidget::_levelLabel)
        .Field("levelFormat", &UIBattlePassMenuProgressWidget::_levelFormat)
        .Field("bonusLabel", &UIBattlePassMenuProgressWidget::_bonusLabel);
}

void UIBattlePassMenuProgressWidget::Construct(BattlePassQuestStarsContext& stars,
                                               BattlePassProgressProvider& progress,
                                               BattlePassStateService& state) {
    _questStarsContext = &stars;
    _progressProvider = &progress;
    _stateService = &state;
    _isInjected = true;
    if (_isEnabled) {
        StartListening();
    }
}

void UIBattlePassMenuProgressWidget::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        StartListening();
    }
}

void UIBattlePassMenuProgressWidget::OnDisable() {
    _isEnabled = false;
    StopListening();
}

void UIBattlePassMenuProgressWidget::StartListening() {
    if (_listening) {
        return;
    }
    _listening = true;
    _displayedChanged =
        _questStarsContext->DisplayedPointsChanged.Subscribe([this] { RedrawFromDisplayedPoints(); });
    // Points may have been added or presented while the widget was disabled, so the current figure
    // is drawn without waiting for the next event.
    RedrawFromDisplayedPoints();
}

void UIBattlePassMenuProgressWidget::StopListening() {
    if (!_listening) {
        return;
    }
    _listening = false;
    _questStarsContext->DisplayedPointsChanged.Unsubscribe(_displayedChanged);
}

void UIBattlePassMenuProgressWidget::SetContent(const BattlePassScreenSnapshot& snapshot) {
    // While stars are on their way the snapshot's own figures could run ahead of them, so the
    // held-back figure is drawn instead. The null check covers a snapshot that arrives before
    // Construct.
    if (_questStarsContext != nullptr && _questStarsContext->PendingPoints() > 0) {
        RedrawFromDisplayedPoints();
        return;
    }
    Draw(snapshot.ReachedLevel, snapshot.MaxLevel, snapshot.ProgressSegment);
}

void UIBattlePassMenuProgressWidget::RedrawFromDisplayedPoints() {
    // Without a season there is no progress to measure, so the values drawn last stay in place.
    if (_stateService == nullptr || !_stateService->HasSeason()) {
        return;
    }
    // With 120 saved points and 30 pending the widget draws 90, and each presented point brings it
    // one closer to 120. The floor of 0 covers a pending count larger than the saved points.
    const int displayed = std::max(_stateService->Points() - _questStarsContext->PendingPoints(), 0);
    // Level and segment both come from the displayed figure, so a level crossed by pending points
    // shows as reached only when enough stars have landed.
    Draw(_progressProvider->CalculateReachedLevel(displayed), _progressProvider->GetMaxLevel(),
         _progressProvider->GetProgressSegment(displayed));
}

void UIBattlePassMenuProgressWidget::Draw(int reachedLevel, int maxLevel,
                                          const BattlePassProgressSegment& segment) {
    // A segment that requires 0 points gives an empty bar rather than a division by zero.
    // Otherwise 30 of 40 points give 0.75, and 50 of 40 are held at 1.
    const float progress = segment.RequiredPoints > 0
                               ? std::clamp(static_cast<float>(segment.CurrentPoints) /
                                                static_cast<float>(segment.RequiredPoints),
                                            0.0f, 1.0f)
                               : 0.0f;
    if (platform::RectTransform* slider = _progressSlider.Get()) {
        // The fill is stretched by its right anchor, so 0.75 ends it at three quarters of its
        // parent's width. The vertical anchor keeps its value.
        slider->SetAnchorMax({progress, slider->AnchorMax().y});
    }
    if (platform::Text* points = _pointsLabel.Get()) {
        points->SetText(FormatPoints(_pointsFormat, segment.CurrentPoints, segment.RequiredPoints));
    }
    // The label names the level being worked towards: with 4 of 10 levels reached it shows 5. At
    // 10 of 10 there is no next level, so the bonus label takes its place.
    const bool atLast = reachedLevel >= maxLevel;
    if (platform::Text* level = _levelLabel.Get()) {
        level->GetGameObject().SetActive(!atLast);
        if (!atLast) {
            level->SetText(FormatPoints(_levelFormat, reachedLevel + 1, 0));
        }
    }
    if (platform::Text* bonus = _bonusLabel.Get()) {
        bonus->GetGameObject().SetActive(atLast);
    }
}

}  // namespace brevok::BattlePass
