/*
 * Builds a mission card out of layers, each made for one state. SetData fills all the layers, and
 * SetState then shows those whose own state matches the card's, so a state change needs no new
 * data. A play click passes from the button to its layer and on to the card, which adds the
 * mission number. Reward tooltips need SetupRewardInfo before SetData, because their entries are
 * built while the data is set and only displayed on a click.
 */
#include "daily/operations/ui/UIOperationItem.h"

#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "daily/operations/config/DailyOperationsRewardGiftBoxesConfig.h"
#include "daily/operations/ui/UICombatObjectiveInfoWidget.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::App::DailyOperations::UI {

// Visible has to be worked out first, since play also depends on it. For a CURRENT card the
// CURRENT layer is visible and playable and the LOCKED layer is neither. A COMPLETED card's own
// layer is playable too, so a finished mission can be started again. A LOCKED card shows its
// LOCKED layer with play off.
OperationLayerLook OperationLayerLook::For(EOperationItemState layerState, EOperationItemState itemState) {
    OperationLayerLook look;
    look.Visible = layerState == itemState;
    look.PlayInteractable = itemState != EOperationItemState::LOCKED && look.Visible;
    return look;
}

void UIOperationTitleWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOperationTitleWidget>(registry, "UIOperationTitleWidget")
        .Field("missionNumberText", &UIOperationTitleWidget::_missionNumberText)
        .Field("isMissionNumberEnabled", &UIOperationTitleWidget::_isMissionNumberEnabled);
}

void UIOperationTitleWidget::SetData(int missionNumber) {
    // With numbering off, the text keeps whatever the template holds.
    if (!_isMissionNumberEnabled) {
        return;
    }
    if (platform::Text* text = _missionNumberText.Get()) {
        text->SetText(std::to_string(missionNumber));
    }
}

void UIOperationRewardInfoWidget::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOperationRewardInfoWidget>(registry, "UIOperationRewardInfoWidget")
        .Field("iconImage", &UIOperationRewardInfoWidget::_iconImage)
        .Field("uiTooltipButton", &UIOperationRewardInfoWidget::_uiTooltipButton)
        .Field("uiTooltipParams", &UIOperationRewardInfoWidget::_uiTooltipParams);
}

void UIOperationRewardInfoWidget::Construct(const Configs::DailyOperationsRewardGiftBoxesConfig& giftBoxesConfig) {
    _giftBoxesConfig = &giftBoxesConfig;
}

// Must run before SetData, which creates no tooltip entries without the provider.
void UIOperationRewardInfoWidget::Setup(Dravik::Tooltips::TooltipSystem& tooltipSystem,
                                        const project::Rewards::RewardsTooltipsDataProvider& dataProvider) {
    _tooltipSystem = &tooltipSystem;
    _rewardsTooltipsDataProvider = &dataProvider;
}

void UIOperationRewardInfoWidget::SetData(int missionNumber, bool isOpened,
                                          const project::Rewards::RewardDataList& rewards) {
    if (_giftBoxesConfig != nullptr) {
        // A standard exception thrown here is not caught in this class. It passes up through the
        // layer and the card to the list's CreateItem, which logs it and drops the card.
        const Configs::GiftBoxData& box = _giftBoxesConfig->GetGiftBoxDataByMissionNumber(missionNumber);
        if (platform::Image* icon = _iconImage.Get()) {
            icon->SetSpriteName(isOpened ? box.OpenedSprite : box.ClosedSprite);
        }
    }
    // Cleared before the provider test, so a widget that is filled again cannot keep the previous
    // mission's rewards.
    _tooltipData.clear();
    if (_rewardsTooltipsDataProvider == nullptr) {
        return;
    }
    for (const auto& reward : rewards) {
        // Null rewards are left out, so the tooltip may hold fewer entries than the list passed
        // in.
        if (reward != nullptr) {
            _tooltipData.push_back(_rewardsTooltipsDataProvider->CreateRewardData(*reward));
        }
    }
}

void UIOperationRewardInfoWidget::Awake() {
    if (platform::Button* button = _uiTooltipButton.Get()) {
        _tooltipClicked = button->Clicked.Subscribe([this] { ShowTooltip(); });
    }
}

void UIOperationRewardInfoWidget::OnDestroy() {
    if (platform::Button* button = _uiTooltipButton.Get()) {
        button->Clicked.Unsubscribe(_tooltipClicked);
    }
}

// Takes placement and timing from the template's parameters at each click and leaves the last two
// arguments empty. The content comes separately from _tooltipData as SetData last built it. A
// click before Setup does nothing.
void UIOperationRewardInfoWidget::ShowTooltip() {
    Dravik::Tooltips::UITooltipParams* params = _uiTooltipParams.Get();
    if (_tooltipSystem == nullptr || params == nullptr) {
        return;
    }
    const Dravik::Tooltips::TooltipParams source = params->Params();
    const Dravik::Tooltips::TooltipParams tooltip(source.ButtonRectTransform(), source.TargetPosition(),
                                                  source.ScreenBorderMargin(), source.StepDuration(),
                                                  source.ShowDelay(), source.HideDelay(), {}, {});
    _tooltipSystem->ShowTooltip(tooltip, _tooltipData);
}

void UIOperationInfoWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOperationInfoWidget>(registry, "UIOperationInfoWidget")
        .Field("container", &UIOperationInfoWidget::_container)
        .Field("state", &UIOperationInfoWidget::_state)
        .Field("titleWidget", &UIOperationInfoWidget::_titleWidget)
        .Field("combatObjectiveInfoWidget", &UIOperationInfoWidget::_combatObjectiveInfoWidget)
        .Field("rewardInfoWidget", &UIOperationInfoWidget::_rewardInfoWidget)
        .Field("playButton", &UIOperationInfoWidget::_playButton);
}

// A LOCKED layer is not wired at all, so its button cannot start a mission even if the template
// gives it one.
void UIOperationInfoWidget::Awake() {
    if (State() == EOperationItemState::LOCKED) {
        return;
    }
    if (platform::Button* button = _playButton.Get()) {
        // Drops an earlier subscription, so that a repeated Awake leaves one handler and a click
        // is not reported twice.
        button->Clicked.Unsubscribe(_playClicked);
        _playClicked = button->Clicked.Subscribe([this, button] {
            // Tested at the moment of the click, so a click raised while play is switched off goes
            // no further.
            if (button->IsInteractable()) {
                PlayClicked.Invoke();
            }
        });
    }
}

void UIOperationInfoWidget::OnDestroy() {
    if (platform::Button* button = _playButton.Get()) {
        button->Clicked.Unsubscribe(_playClicked);
    }
}

void UIOperationInfoWidget::SetupRewardInfo(Dravik::Tooltips::TooltipSystem& tooltipSystem,
                                            const project::Rewards::RewardsTooltipsDataProvider& dataProvider) {
    if (UIOperationRewardInfoWidget* reward = _rewardInfoWidget.Get()) {
        reward->Setup(tooltipSystem, dataProvider);
    }
}

void UIOperationInfoWidget::SetData(int missionNumber, const Gameplays::ObjectiveVisualData& visualData,
                                    const project::Rewards::RewardDataList& rewards) {
    if (UIOperationTitleWidget* title = _titleWidget.Get()) {
        title->SetData(missionNumber);
    }
    if (UICombatObjectiveInfoWidget* objective = _combatObjectiveInfoWidget.Get()) {
        objective->Show(visualData);
    }
    if (UIOperationRewardInfoWidget* reward = _rewardInfoWidget.Get()) {
        // State() is the layer's own state, not the card's. The COMPLETED layer therefore gets the
        // opened box and the others the closed one, even while hidden, and it does not matter that
        // SetState runs later.
        reward->SetData(missionNumber, State() == EOperationItemState::COMPLETED, rewards);
    }
}

// The object stays active and is only made transparent, so input has to be switched off as well.
// Otherwise an invisible layer could catch clicks meant for the visible one in the same card.
void UIOperationInfoWidget::SetVisible(bool visible) {
    if (platform::CanvasGroup* group = _container.Get()) {
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetInteractable(visible);
        group->SetBlocksRaycasts(visible);
    }
}

void UIOperationInfoWidget::SetPlayButtonInteractable(bool interactable) {
    // Matches Awake, which leaves a LOCKED layer's button unwired.
    if (State() == EOperationItemState::LOCKED) {
        return;
    }
    if (platform::Button* button = _playButton.Get()) {
        button->SetInteractable(interactable);
    }
}

void UIOperationItem::Register(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOperationItem>(registry, "UIOperationItem")
        .Field("operationImage", &UIOperationItem::_operationImage)
        .Field("operationInfoWidgets", &UIOperationItem::_operationInfoWidgets);
}

// Stores one entry per layer, with 0 for a missing one, so that the indexes match
// _operationInfoWidgets in OnDestroy. The handler reads _missionNumber when clicked, so
// subscribing before SetData still reports the right mission.
void UIOperationItem::Awake() {
    _layerClicks.clear();
    for (auto& ref : _operationInfoWidgets) {
        UIOperationInfoWidget* layer = ref.Get();
        _layerClicks.push_back(layer != nullptr ? layer->PlayClicked.Subscribe(
                                                      [this] { PlayClicked.Invoke(_missionNumber); })
                                                : 0);
    }
}

void UIOperationItem::OnDestroy() {
    // Bounded by both sizes because _layerClicks is empty when Awake has not run.
    for (std::size_t i = 0; i < _operationInfoWidgets.size() && i < _layerClicks.size(); ++i) {
        if (UIOperationInfoWidget* layer = _operationInfoWidgets[i].Get()) {
            layer->PlayClicked.Unsubscribe(_layerClicks[i]);
        }
    }
    _layerClicks.clear();
}

void UIOperationItem::SetupRewardInfo(Dravik::Tooltips::TooltipSystem& tooltipSystem,
                                      const project::Rewards::RewardsTooltipsDataProvider& dataProvider) {
    for (auto& ref : _operationInfoWidgets) {
        if (UIOperationInfoWidget* layer = ref.Get()) {
            layer->SetupRewardInfo(tooltipSystem, dataProvider);
        }
    }
}

void UIOperationItem::SetData(int missionNumber, const Gameplays::ObjectiveVisualData& visualData,
                              const project::Rewards::RewardDataList& rewards) {
    _missionNumber = missionNumber;
    // Hidden layers are filled too, since SetState passes no data when it brings one of them up.
    for (auto& ref : _operationInfoWidgets) {
        if (UIOperationInfoWidget* layer = ref.Get()) {
            layer->SetData(missionNumber, visualData, rewards);
        }
    }
    // This image belongs to the card and not to a layer, so it stays the same in every state.
    if (platform::Image* image = _operationImage.Get()) {
        image->SetSpriteName(visualData.Image);
    }
}

// Only switches layers, so it can be called again at any time. Two layers with the same state
// would both show, and a state without a layer leaves just the card's image.
void UIOperationItem::SetState(EState state) {
    _shownState = state;
    for (auto& ref : _operationInfoWidgets) {
        if (UIOperationInfoWidget* layer = ref.Get()) {
            const OperationLayerLook look = OperationLayerLook::For(layer->State(), state);
            layer->SetVisible(look.Visible);
            layer->SetPlayButtonInteractable(look.PlayInteractable);
        }
    }
}

}  // namespace brevok::App::DailyOperations::UI
