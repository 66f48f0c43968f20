/*
 * Presents the multiply offer and carries out its claim. OnShowStarted remembers the controller,
 * fills in the texts and makes the reward buttons usable; later events lock, unlock or block those
 * buttons. ClaimBonus switches the parts to their claimed look, applies the reward through the
 * remembered controller and sends the coins flying. The shaking of the coins begins with the claim
 * and ends when the flight calls back or the next show starts.
 */
#include "menu/result/win/UIMultiplyBonusWinScreenWidget.h"

#include <cstdint>

#include "app/tweens/TextDigitHelper.h"
#include "menu/result/IWinScreenController.h"
#include "menu/result/WinScreenRewardsData.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brevok::Menu {

namespace {

using project::Rewards::ERewardType;

}  // namespace

void UIMultiplyBonusWinScreenWidget::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIMultiplyBonusWinScreenWidget>(registry, "UIMultiplyBonusWinScreenWidget")
        .Field("fullTextFormat", &UIMultiplyBonusWinScreenWidget::_fullTextFormat);
}

void UIMultiplyBonusWinScreenWidget::Construct(UIFXPlayer& fxPlayer, platform::TweenManager& tweens) {
    _uiFXPlayer = &fxPlayer;
    _tweens = &tweens;
    // Gathered once, so buttons added under this object later are not driven. They are held as
    // Refs, and every loop checks that a button is still there.
    for (UIBaseGetRewardButtonWidget* button :
         GetGameObject().GetComponentsInChildren<UIBaseGetRewardButtonWidget>(true)) {
        _rewardButtonWidgets.emplace_back(button);
    }
}

void UIMultiplyBonusWinScreenWidget::SetVisible(const char* part, bool visible) {
    if (platform::GameObject* node = GetGameObject().Find(part)) {
        node->SetActive(visible);
    }
}

// Gives the text as displayed, or an empty string when the part or its Text is missing.
std::string UIMultiplyBonusWinScreenWidget::BonusText() const {
    platform::GameObject* node = GetGameObject().Find("bonus");
    platform::Text* text = node != nullptr ? node->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->DisplayedText() : std::string();
}

void UIMultiplyBonusWinScreenWidget::OnShowStarted(IWinScreenController& controller) {
    _winScreenController = &controller;
    // A shake left from an earlier claim is ended first, which also returns the coins to their
    // normal scale.
    StopShakingTween();
    // With a multiplier of 3 and a level reward of 50, the ribbon receives 3 and the bonus text is
    // formatted from 150.
    const int multiplier = controller.GetRewardMultiplier();
    const int base = controller.GetLevelReward(ERewardType::CURRENCY, SoftCurrencyId);
    if (platform::GameObject* node = GetGameObject().Find("ribbon_text")) {
        if (auto* text = node->GetComponent<platform::Text>()) {
            text->SetParameter("VALUE", std::to_string(multiplier));
        }
    }
    if (platform::GameObject* node = GetGameObject().Find("bonus")) {
        if (auto* text = node->GetComponent<platform::Text>()) {
            // Wide: the offer of an out-of-range product is not made, but its text must not overflow.
            app::TextDigitHelper::FormatSet(*text, static_cast<std::int64_t>(multiplier) * base,
                                            _fullTextFormat);
        }
    }
    SetVisible("ribbon_text", true);
    SetVisible("claimed", false);
    SetVisible("fade", false);
    // Each step covers all buttons before the next begins, so UpdateState, which comes last, runs
    // when every button is already unblocked and unlocked.
    for (auto& ref : _rewardButtonWidgets) {
        if (UIBaseGetRewardButtonWidget* button = ref.Get()) {
            button->ChangeClickBlockState(false);
        }
    }
    for (auto& ref : _rewardButtonWidgets) {
        if (UIBaseGetRewardButtonWidget* button = ref.Get()) {
            button->ChangeLockState(false);
        }
    }
    for (auto& ref : _rewardButtonWidgets) {
        if (UIBaseGetRewardButtonWidget* button = ref.Get()) {
            button->UpdateState();
        }
    }
}

// Turns off and locks every button, not just the pressed one, so no second reward can be requested
// while the first is being prepared.
void UIMultiplyBonusWinScreenWidget::OnRewardPreparationStarted() {
    for (auto& ref : _rewardButtonWidgets) {
        if (UIBaseGetRewardButtonWidget* button = ref.Get()) {
            button->ChangeState(false);
        }
    }
    for (auto& ref : _rewardButtonWidgets) {
        if (UIBaseGetRewardButtonWidget* button = ref.Get()) {
            button->ChangeLockState(true);
        }
    }
}

void UIMultiplyBonusWinScreenWidget::OnRewardIssued(bool result) {
    for (auto& ref : _rewardButtonWidgets) {
        if (UIBaseGetRewardButtonWidget* button = ref.Get()) {
            // Success keeps the buttons locked, so the reward is not claimed again; failure
            // unlocks them for another try. The lock is set before UpdateState so that the refresh
            // sees the new value.
            button->ChangeLockState(result);
            button->UpdateState();
        }
    }
}

void UIMultiplyBonusWinScreenWidget::OnContinueClicked() {
    for (auto& ref : _rewardButtonWidgets) {
        if (UIBaseGetRewardButtonWidget* button = ref.Get()) {
            // The click block is separate from the lock: OnRewardIssued does not lift it, so a
            // result arriving after continue leaves the buttons blocked until the next show.
            button->ChangeClickBlockState(true);
        }
    }
}

// Needs the controller from OnShowStarted; before the first show it returns without changing
// anything.
void UIMultiplyBonusWinScreenWidget::ClaimBonus(app::ECostType costType, int cost) {
    if (_winScreenController == nullptr) {
        return;
    }
    // Worked out before ApplyMultipliedReward, because the level reward can be multiplied in
    // place. For 50 and 3 this gives 150; read after such a change, the base would be 150 and the
    // product 450.
    int multiplied = 0;
    const bool payable = WinScreenRewardsData::MultiplyData::TryMultiply(
        _winScreenController->GetLevelReward(ERewardType::CURRENCY, SoftCurrencyId),
        _winScreenController->GetRewardMultiplier(), multiplied);
    SetVisible("ribbon_text", false);
    SetVisible("claimed", true);
    SetVisible("fade", true);
    StartShakingTween();
    _winScreenController->ApplyMultipliedReward(ERewardType::CURRENCY, SoftCurrencyId, costType, cost);
    platform::GameObject* spawn = GetGameObject().Find("spawn");
    const glm::vec2 from =
        platform::RectTransform::Of(spawn != nullptr ? *spawn : GetGameObject()).WorldRect().Center();
    // A product that does not fit an int sends no coins: 1,500,000,000 x 2 is 3,000,000,000, above
    // the limit of 2,147,483,647, so TryMultiply gives false and leaves multiplied at 0.
    if (_uiFXPlayer != nullptr && payable) {
        _uiFXPlayer->GetUIFXCurrencyCollector().Play(
            from, SoftCurrencyId, multiplied,
            [this, alive = platform::Ref<UIMultiplyBonusWinScreenWidget>(this)] {
                if (alive.Get() != nullptr) {
                    StopShakingTween();
                }
            });
    }
}

// Punches the scale of the coins after a quarter of a second; without the part or the tween
// manager nothing is started.
void UIMultiplyBonusWinScreenWidget::StartShakingTween() {
    platform::GameObject* coins = GetGameObject().Find("coins");
    if (coins == nullptr || _tweens == nullptr) {
        return;
    }
    platform::Transform* transform = &coins->GetTransform();
    _shakingTween = _tweens
                        ->Punch([transform] { return transform->LocalScale(); },
                                [transform](glm::vec2 value) { transform->SetLocalScale(value); },
                                glm::vec2{0.1f, 0.1f}, 2.0f, platform::PunchOptions{5, 1.0f})
                        .SetDelay(0.25f);
}

// A punch killed midway leaves the coins at whatever scale it had reached, hence the return to 1.
// With no active tween the scale is left alone, so calling this repeatedly does no harm.
void UIMultiplyBonusWinScreenWidget::StopShakingTween() {
    if (_shakingTween.IsActive()) {
        _shakingTween.Kill();
        if (platform::GameObject* coins = GetGameObject().Find("coins")) {
            coins->GetTransform().SetLocalScale({1.0f, 1.0f});
        }
    }
    _shakingTween = {};
}

}  // namespace brevok::Menu
