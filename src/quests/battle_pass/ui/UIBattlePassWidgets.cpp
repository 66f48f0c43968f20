/*
 * Draws the battle pass's smaller parts from a snapshot: the claim-all button, level progress,
 * season name and number, timer, track headers and endless reward. The two claiming widgets
 * remember whether a claim is possible and check it again on click before calling the controller.
 * The season and timer widgets skip work when their value has not changed. The headers and the
 * endless reward also take their height from the scroll layout, sitting just above the track's
 * start and just below its end.
 */
#include "quests/battle_pass/ui/UIBattlePassWidgets.h"

#include <algorithm>

#include "battle/rewards/ERewardType.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "monetization/purchases/ui/NumberPattern.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "quests/battle_pass/screen/BattlePassScreenController.h"
#include "quests/battle_pass/ui/UIBattlePassLevelCell.h"
#include "quests/battle_pass/ui/UIBattlePassScrollView.h"

namespace brevok::BattlePass {

namespace {
// The search resumes after the inserted value, so a value that contains the key is not expanded
// again and the loop ends. The key must not be empty, as an empty one is found at every position.
void ReplaceAll(std::string& text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
}
}  // namespace

// Fills "{0}" and then "{1}": "{0}/{1}" with 30 and 100 gives "30/100". A placeholder may be
// repeated or left out, and the numbers get no digit grouping.
std::string FormatPoints(std::string_view format, int first, int second) {
    std::string text(format);
    ReplaceAll(text, "{0}", std::to_string(first));
    ReplaceAll(text, "{1}", std::to_string(second));
    return text;
}

void UIBattlePassClaimAllButtonWidget::Register(platform::ComponentRegistry& registry,
                                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassClaimAllButtonWidget>(registry, "UIBattlePassClaimAllButtonWidget")
        .Field("button", &UIBattlePassClaimAllButtonWidget::_button)
        .Field("availableState", &UIBattlePassClaimAllButtonWidget::_availableStateCanvasGroup)
        .Field("unavailableState", &UIBattlePassClaimAllButtonWidget::_unavailableStateCanvasGroup);
}

void UIBattlePassClaimAllButtonWidget::Awake() {
    if (platform::Button* button = _button.Get()) {
        // Subscribed once; the flag is read at the moment of the click, so it follows the latest
        // snapshot.
        _clicked = button->Clicked.Subscribe([this] {
            if (_canClaim && _screenController != nullptr) {
                _screenController->ClaimAllRewards();
            }
        });
    }
}

void UIBattlePassClaimAllButtonWidget::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// One flag drives both looks, the button and the click handler, so they cannot disagree.
void UIBattlePassClaimAllButtonWidget::SetContent(const BattlePassScreenSnapshot& snapshot) {
    _canClaim = snapshot.HasClaimableRewards;
    SetGroupShown(_availableStateCanvasGroup.Get(), _canClaim);
    SetGroupShown(_unavailableStateCanvasGroup.Get(), !_canClaim);
    if (platform::Button* button = _button.Get()) {
        button->SetInteractable(_canClaim);
    }
}

void UIBattlePassProgressbarWidget::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassProgressbarWidget>(registry, "UIBattlePassProgressbarWidget")
        .Field("fill", &UIBattlePassProgressbarWidget::_progressFillRectTransform)
        .Field("pointsLabel", &UIBattlePassProgressbarWidget::_pointsLabel)
        .Field("pointsFormat", &UIBattlePassProgressbarWidget::_pointsFormat)
        .Field("targetLevelGroup", &UIBattlePassProgressbarWidget::_targetLevelCanvasGroup)
        .Field("targetLevelLabel", &UIBattlePassProgressbarWidget::_targetLevelLabel)
        .Field("bonusGroup", &UIBattlePassProgressbarWidget::_bonusCanvasGroup);
}

void UIBattlePassProgressbarWidget::SetContent(const BattlePassScreenSnapshot& snapshot) {
    const BattlePassProgressSegment& segment = snapshot.ProgressSegment;
    // Needs an available pass, so an unavailable one shows neither the target level nor the bonus
    // group.
    const bool atLast = snapshot.IsAvailable && snapshot.ReachedLevel >= snapshot.MaxLevel;
    float progress = 0.0f;
    // Checking RequiredPoints avoids a division by zero and leaves the bar empty. 150 of 200
    // points fill 0.75 of it, and 250 of 200 are held at 1.
    if (snapshot.IsAvailable && segment.RequiredPoints > 0) {
        progress =
            std::clamp(static_cast<float>(segment.CurrentPoints) / static_cast<float>(segment.RequiredPoints),
                       0.0f, 1.0f);
    }
    if (platform::RectTransform* fill = _progressFillRectTransform.Get()) {
        // The fill's width follows its right anchor as a share of the parent; the vertical anchor
        // is kept as it was.
        fill->SetAnchorMax({progress, fill->AnchorMax().y});
    }
    if (platform::Text* points = _pointsLabel.Get()) {
        points->SetText(snapshot.IsAvailable
                            ? FormatPoints(_pointsFormat, segment.CurrentPoints, segment.RequiredPoints)
                            : std::string());
    }
    if (platform::CanvasGroup* target = _targetLevelCanvasGroup.Get()) {
        target->SetAlpha(snapshot.IsAvailable && !atLast ? 1.0f : 0.0f);
    }
    // The next level is reached level + 1, so 4 shows 5. In the other cases the old text stays, as
    // the group around it has just been made transparent.
    if (platform::Text* label = _targetLevelLabel.Get();
        label != nullptr && snapshot.IsAvailable && !atLast) {
        label->SetText(std::to_string(snapshot.ReachedLevel + 1));
    }
    if (platform::CanvasGroup* bonus = _bonusCanvasGroup.Get()) {
        bonus->SetAlpha(atLast ? 1.0f : 0.0f);
    }
}

void UIBattlePassSeasonNameWidget::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassSeasonNameWidget>(registry, "UIBattlePassSeasonNameWidget")
        .Field("label", &UIBattlePassSeasonNameWidget::_localize);
}

void UIBattlePassSeasonNameWidget::SetContent(const BattlePassScreenSnapshot& snapshot) {
    platform::Text* label = _localize.Get();
    // Setting the term is skipped when the label already has it, so repeated snapshots of one
    // season cost nothing here.
    if (label != nullptr && label->Term() != snapshot.SeasonTitleLocalizationKey) {
        label->SetTerm(snapshot.SeasonTitleLocalizationKey);
    }
}

void UIBattlePassSeasonNumberWidget::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassSeasonNumberWidget>(registry, "UIBattlePassSeasonNumberWidget")
        .Field("label", &UIBattlePassSeasonNumberWidget::_label);
}

void UIBattlePassSeasonNumberWidget::SetContent(const BattlePassScreenSnapshot& snapshot) {
    // Compares with the last number shown. The number goes in as a parameter of the label's
    // localized text, so the wording around it stays translatable.
    if (snapshot.SeasonNumber == _seasonNumber) {
        return;
    }
    _seasonNumber = snapshot.SeasonNumber;
    if (platform::Text* label = _label.Get()) {
        label->SetParameter("VALUE", std::to_string(_seasonNumber));
    }
}

void UIBattlePassTimerWidget::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassTimerWidget>(registry, "UIBattlePassTimerWidget")
        .Field("timer", &UIBattlePassTimerWidget::_timerWidget);
}

void UIBattlePassTimerWidget::SetContent(const BattlePassScreenSnapshot& snapshot) {
    // The separate flag marks that an end time has been stored, so the first snapshot gets through
    // whatever value _endUtc starts with.
    if (_hasEnd && snapshot.EndUtc == _endUtc) {
        return;
    }
    _hasEnd = true;
    _endUtc = snapshot.EndUtc;
    if (Store::UILocalizedTimerWidget* timer = _timerWidget.Get()) {
        // The comparison above stays in UTC; the conversion to local time happens just for the
        // timer.
        timer->SetData(_endUtc.ToLocalTime());
    }
}

void UIBattlePassTimerWidget::OnDisable() {
    // Forgets the stored end, so the next snapshot after the widget is enabled hands it to the
    // timer again even if it is the same.
    _hasEnd = false;
}

void UIBattlePassTrackHeadersWidget::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    auto registration =
        injectors.Register<UIBattlePassTrackHeadersWidget>(registry, "UIBattlePassTrackHeadersWidget");
    RegisterScrollFields(registration);
}

// Rests the header's lower edge on the top of level 1. The pivot is what gets positioned, so it is
// raised by the part of the height below it: track start 500, height 80 and pivot 0.5 give 540,
// with the header covering 500 to 580.
void UIBattlePassTrackHeadersWidget::RefreshLayout() {
    const UIBattlePassScrollLayout* layout = ScrollLayout();
    const auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (layout == nullptr || rect == nullptr) {
        return;
    }
    const platform::Rect world = rect->WorldRect();
    const float pivotShare = rect->Pivot().y;
    SetWorldPosition({GetGameObject().GetTransform().Position().x,
                      layout->GetTrackStartWorldPosition() + world.size.y * pivotShare});
}

// Worked out from the track start and not from the header's current place, so it is right even
// before RefreshLayout has moved the header. Without a rect the height counts as 0, and without a
// layout the answer is 0.
float UIBattlePassTrackHeadersWidget::GetTopWorldYPosition() const {
    const UIBattlePassScrollLayout* layout = ScrollLayout();
    const auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (layout == nullptr) {
        return 0.0f;
    }
    return layout->GetTrackStartWorldPosition() + (rect != nullptr ? rect->WorldRect().size.y : 0.0f);
}

void UIBattlePassEndlessRewardWidget::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    auto registration =
        injectors.Register<UIBattlePassEndlessRewardWidget>(registry, "UIBattlePassEndlessRewardWidget");
    RegisterScrollFields(registration)
        .Field("claimableFrame", &UIBattlePassEndlessRewardWidget::_claimableFrameCanvasGroup)
        .Field("claimButton", &UIBattlePassEndlessRewardWidget::_claimButton)
        .Field("rewardIcon", &UIBattlePassEndlessRewardWidget::_rewardIcon)
        .Field("amountText", &UIBattlePassEndlessRewardWidget::_amountText)
        .Field("description", &UIBattlePassEndlessRewardWidget::_description)
        .Field("rewardTitleTermFormat", &UIBattlePassEndlessRewardWidget::_rewardTitleTermFormat)
        .Field("progressTarget", &UIBattlePassEndlessRewardWidget::_progressTargetRectTransform);
}

// Keeps plain pointers, so the three services must outlive the widget.
void UIBattlePassEndlessRewardWidget::Construct(BattlePassScreenController& screen,
                                                project::Rewards::RewardsIconsProvider& icons,
                                                platform::UiSystem& ui) {
    _screenController = &screen;
    _ui = &ui;
    _icons = &icons;
}

void UIBattlePassEndlessRewardWidget::Awake() {
    if (platform::Button* button = _claimButton.Get()) {
        // Checks the flag on click as well, beside the button being disabled and hidden in
        // OnContent.
        _clicked = button->Clicked.Subscribe([this] {
            if (_canClaim && _screenController != nullptr) {
                _screenController->ClaimEndlessReward();
            }
        });
    }
}

void UIBattlePassEndlessRewardWidget::OnDestroy() {
    if (platform::Button* button = _claimButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Redraws the reward from the snapshot whether or not it can be claimed; the frame and the button
// alone depend on that.
void UIBattlePassEndlessRewardWidget::OnContent(const BattlePassScreenSnapshot& snapshot) {
    const BattlePassEndlessRewardData& endless = snapshot.EndlessReward;
    _canClaim = endless.CanClaim;
    if (platform::Image* icon = _rewardIcon.Get(); icon != nullptr && _icons != nullptr) {
        icon->SetSpriteName(_icons->GetRewardIconSprite(endless.Reward));
    }
    if (platform::Text* amount = _amountText.Get()) {
        amount->SetText(std::to_string(endless.Reward.RewardAmount));
    }
    if (platform::Text* description = _description.Get()) {
        description->SetParameter("COUNT", std::to_string(endless.Reward.RewardAmount));
        description->SetParameter("POINTS", Quenby::Purchases::UI::FormatNumberPattern(
                                                "{0:N0}", endless.ProgressSegment.RequiredPoints));
        // Builds a localization key from the reward's type and id: a format "r_{0}_{1}" with type
        // name X and id Y gives "r_X_Y". The translated key becomes the REWARD parameter; without
        // the UI system the raw key is shown.
        std::string term = _rewardTitleTermFormat;
        ReplaceAll(term, "{0}",
                   project::Rewards::RewardTypeExtensions::MemberName(endless.Reward.RewardType));
        ReplaceAll(term, "{1}", endless.Reward.RewardId);
        description->SetParameter("REWARD", _ui != nullptr ? _ui->GetLocalization().Translate(term) : term);
    }
    SetGroupShown(_claimableFrameCanvasGroup.Get(), _canClaim);
    if (platform::Button* button = _claimButton.Get()) {
        button->SetInteractable(_canClaim);
        // An unclaimable reward removes the button altogether, while the icon, amount and
        // description stay visible.
        button->GetGameObject().SetActive(_canClaim);
    }
}

// Hangs the widget's upper edge on the bottom of the last level. The pivot is lowered by the part
// of the height above it: track end -300, height 100 and pivot 0.25 give -375, which puts the
// upper edge back at -300.
void UIBattlePassEndlessRewardWidget::RefreshLayout() {
    const UIBattlePassScrollLayout* layout = ScrollLayout();
    const auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (layout == nullptr || rect == nullptr) {
        return;
    }
    const platform::Rect world = rect->WorldRect();
    SetWorldPosition({GetGameObject().GetTransform().Position().x,
                      layout->GetTrackEndWorldPosition() - world.size.y * (1.0f - rect->Pivot().y)});
}

// Tells where the target's centre will be once the widget hangs at the track end, so callers need
// not wait for RefreshLayout. If the widget's top is now at 900 and the target at 860, a track end
// of 200 gives 160.
float UIBattlePassEndlessRewardWidget::GetProgressTargetWorldYPosition() const {
    const UIBattlePassScrollLayout* layout = ScrollLayout();
    const auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    const platform::RectTransform* target = _progressTargetRectTransform.Get();
    if (layout == nullptr || rect == nullptr) {
        return 0.0f;
    }
    const float top = layout->GetTrackEndWorldPosition();
    // With no target set, progress runs to the widget's upper edge.
    if (target == nullptr) {
        return top;
    }
    // The target's distance below the widget's upper edge does not depend on where the widget stands.
    return top - (rect->WorldRect().Max().y - target->WorldRect().Center().y);
}

}  // namespace brevok::BattlePass
