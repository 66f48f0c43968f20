/*
 * Fills a row of the level list and sends reward taps to the screen controller. Calls run
 * downwards, from the level cell to its two track cells and on to their contents: Initialize
 * carries the shared scroll context, UpdateContent the data of one level. A content keeps a copy
 * of the reward it shows, and the tap handler made in Awake reads that copy, so a cell can be
 * given another level without subscribing again. Initialize should come before UpdateContent,
 * because the icon provider comes from the context.
 */
#include "quests/battle_pass/ui/UIBattlePassLevelCell.h"

#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "monetization/purchases/ui/NumberPattern.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quests/battle_pass/screen/BattlePassScreenController.h"

namespace brevok::BattlePass {

// A null group is accepted, so callers can pass a template reference straight from Get(). Alpha
// alone would leave an invisible group able to catch touches meant for what lies under it, hence
// the other two settings.
void SetGroupShown(platform::CanvasGroup* group, bool shown) {
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

namespace {
// Group separators for currency amounts, plain digits otherwise.
std::string AmountText(const project::Rewards::RewardEntityData& reward) {
    if (reward.RewardType == project::Rewards::ERewardType::CURRENCY) {
        return Quenby::Purchases::UI::FormatNumberPattern("{0:N0}", reward.RewardAmount);
    }
    return std::to_string(reward.RewardAmount);
}
}  // namespace

void UIBattlePassTrackContent::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassTrackContent>(registry, "UIBattlePassTrackContent")
        .Field("claimableState", &UIBattlePassTrackContent::_claimableStateCanvasGroup)
        .Field("lockedState", &UIBattlePassTrackContent::_lockedStateCanvasGroup)
        .Field("claimedState", &UIBattlePassTrackContent::_claimedStateCanvasGroup)
        .Field("freeTrackLockedIcon", &UIBattlePassTrackContent::_freeTrackLockedIconCanvasGroup)
        .Field("premiumTrackLockedIcon", &UIBattlePassTrackContent::_premiumTrackLockedIconCanvasGroup)
        .Field("claimButton", &UIBattlePassTrackContent::_claimButton)
        .Field("rewardIcon", &UIBattlePassTrackContent::_rewardIcon)
        .Field("amountText", &UIBattlePassTrackContent::_amountText)
        .Field("claimableGlow", &UIBattlePassTrackContent::_claimableGlow);
}

void UIBattlePassTrackContent::Awake() {
    if (platform::Button* button = _claimButton.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            // State, level and track are read at the moment of the tap, not when the handler is
            // made, so the tap concerns the reward shown now. Locked and claimed rewards are
            // ignored here even if a click gets through, and so is a tap when the context has no
            // controller.
            if (_context.ScreenController != nullptr && _reward.State == EBattlePassRewardState::Claimable) {
                _context.ScreenController->ClaimReward(_reward.Level, _reward.Track);
            }
        });
    }
}

void UIBattlePassTrackContent::OnDestroy() {
    // The handler captures this and must not stay on the button once the content is destroyed.
    if (platform::Button* button = _claimButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIBattlePassTrackContent::UpdateContent(const BattlePassRewardData& reward) {
    // Stored first, as the tap handler claims from this copy. A tap does not change it: the
    // claimed look appears when UpdateContent is called with the new state.
    _reward = reward;
    if (platform::Text* amount = _amountText.Get()) {
        amount->SetText(AmountText(reward.Reward));
    }
    // Without a provider in the context the icon keeps its former sprite, while the amount and the
    // state are still updated.
    if (platform::Image* icon = _rewardIcon.Get();
        icon != nullptr && _context.RewardsIconsProvider != nullptr) {
        icon->SetSpriteName(_context.RewardsIconsProvider->GetRewardIconSprite(reward.Reward));
    }
    const bool claimable = reward.State == EBattlePassRewardState::Claimable;
    // The three groups depend on one state, so at most one of them is shown; a Claimable reward
    // shows the first and turns off the other two, including their touch handling.
    SetGroupShown(_claimableStateCanvasGroup.Get(), claimable);
    SetGroupShown(_lockedStateCanvasGroup.Get(), reward.State == EBattlePassRewardState::Locked);
    SetGroupShown(_claimedStateCanvasGroup.Get(), reward.State == EBattlePassRewardState::Claimed);
    if (platform::CanvasGroup* glow = _claimableGlow.Get()) {
        glow->SetAlpha(claimable ? 1.0f : 0.0f);
    }
    // The lock icons are picked by track alone, whatever the state, and only their alpha changes.
    if (platform::CanvasGroup* lock = _freeTrackLockedIconCanvasGroup.Get()) {
        lock->SetAlpha(reward.Track == EBattlePassTrack::Free ? 1.0f : 0.0f);
    }
    if (platform::CanvasGroup* lock = _premiumTrackLockedIconCanvasGroup.Get()) {
        lock->SetAlpha(reward.Track == EBattlePassTrack::Premium ? 1.0f : 0.0f);
    }
    if (platform::Button* button = _claimButton.Get()) {
        // The button follows the same condition that the tap handler checks.
        button->SetInteractable(claimable);
    }
}

void UIBattlePassTrackCell::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassTrackCell>(registry, "UIBattlePassTrackCell")
        .Field("regularBackground", &UIBattlePassTrackCell::_regularBackgroundCanvasGroup)
        .Field("alternateBackground", &UIBattlePassTrackCell::_alternateBackgroundCanvasGroup)
        .Field("claimedBackground", &UIBattlePassTrackCell::_claimedBackgroundCanvasGroup)
        .Field("rewardContent", &UIBattlePassTrackCell::_rewardContent);
}

// The track cell keeps no context itself; it is only a step on the way to the content, which needs
// it for icons and claims.
void UIBattlePassTrackCell::Initialize(const BattlePassScrollContext& context) {
    if (UIBattlePassTrackContent* content = _rewardContent.Get()) {
        content->Initialize(context);
    }
}

void UIBattlePassTrackCell::UpdateContent(const BattlePassRewardData& reward, bool alternateBackground) {
    // The regular and the alternate background exclude each other. The claimed one is set
    // independently of them, so a claimed reward on an even level has both the alternate and the
    // claimed background at full alpha.
    if (platform::CanvasGroup* regular = _regularBackgroundCanvasGroup.Get()) {
        regular->SetAlpha(alternateBackground ? 0.0f : 1.0f);
    }
    if (platform::CanvasGroup* alternate = _alternateBackgroundCanvasGroup.Get()) {
        alternate->SetAlpha(alternateBackground ? 1.0f : 0.0f);
    }
    if (platform::CanvasGroup* claimed = _claimedBackgroundCanvasGroup.Get()) {
        claimed->SetAlpha(reward.State == EBattlePassRewardState::Claimed ? 1.0f : 0.0f);
    }
    if (UIBattlePassTrackContent* content = _rewardContent.Get()) {
        content->UpdateContent(reward);
    }
}

void UIBattlePassLevelCell::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassLevelCell>(registry, "UIBattlePassLevelCell")
        .Field("rootCanvasGroup", &UIBattlePassLevelCell::_rootCanvasGroup)
        .Field("freeTrackCell", &UIBattlePassLevelCell::_freeTrackCell)
        .Field("premiumTrackCell", &UIBattlePassLevelCell::_premiumTrackCell);
}

void UIBattlePassLevelCell::Initialize(const BattlePassScrollContext& context) {
    if (UIBattlePassTrackCell* free = _freeTrackCell.Get()) {
        free->Initialize(context);
    }
    if (UIBattlePassTrackCell* premium = _premiumTrackCell.Get()) {
        premium->Initialize(context);
    }
}

void UIBattlePassLevelCell::UpdateContent(const BattlePassLevelData& level) {
    _level = level.Level;
    // Taken from the level number and not from the cell's place in the list, so a level keeps its
    // background whichever cell draws it: level 3 is regular, level 4 alternate. Both tracks get
    // the same value, which keeps the row uniform.
    const bool alternate = level.Level % 2 == 0;
    if (UIBattlePassTrackCell* free = _freeTrackCell.Get()) {
        free->UpdateContent(level.FreeTrackReward, alternate);
    }
    if (UIBattlePassTrackCell* premium = _premiumTrackCell.Get()) {
        premium->UpdateContent(level.PremiumTrackReward, alternate);
    }
}

// Hides the row through its canvas group and leaves the game object's active state alone, so a
// hidden row can still be given content.
void UIBattlePassLevelCell::SetVisible(bool visible) {
    _isVisible = visible;
    SetGroupShown(_rootCanvasGroup.Get(), visible);
}

}  // namespace brevok::BattlePass
