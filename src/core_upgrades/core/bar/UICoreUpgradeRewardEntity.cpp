/*
 * Shows one reward on the rank bar and runs its three animations: a move along x, a punch of the
 * scale with a delayed check mark, and a fade of the whole marker. Each animation has its own
 * tween handle, and the old tween is killed before a new one starts. SetState dresses a marker for
 * use and undoes the fade of an earlier HideAsync. Without a tween manager from Construct, moves
 * and fades jump straight to their end values.
 */
#include "core_upgrades/core/bar/UICoreUpgradeRewardEntity.h"

#include "menu/region_progress/TweenAwaiting.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/WhenAll.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brevok::CoreUpgrades {
namespace {

// Only the first placeholder is replaced: "x{0}" with 25 gives "x25". A format without a
// placeholder comes back unchanged, so the amount does not appear.
std::string FillFormat(const std::string& format, int amount) {
    constexpr std::string_view placeholder = "{0}";
    const std::string value = std::to_string(amount);
    const std::size_t at = format.find(placeholder);
    if (at == std::string::npos) {
        return format;
    }
    std::string text = format;
    text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

void UICoreUpgradeRewardEntity::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    // The strings are the keys a template uses, so renaming one here needs the same change in the
    // templates.
    injectors.Register<UICoreUpgradeRewardEntity>(registry, "UICoreUpgradeRewardEntity")
        .Field("rewardIcon", &UICoreUpgradeRewardEntity::_rewardIcon)
        .Field("rewardAmountText", &UICoreUpgradeRewardEntity::_rewardAmountText)
        .Field("collectedContainer", &UICoreUpgradeRewardEntity::_collectedContainer)
        .Field("rewardAmountFormat", &UICoreUpgradeRewardEntity::_rewardAmountFormat)
        .Field("canvasGroup", &UICoreUpgradeRewardEntity::_canvasGroup)
        .Field("collectAnimationDuration", &UICoreUpgradeRewardEntity::_collectAnimationDuration)
        .Field("punchScaleStrength", &UICoreUpgradeRewardEntity::_punchScaleStrength)
        .Field("hideAnimationDuration", &UICoreUpgradeRewardEntity::_hideAnimationDuration);
}

void UICoreUpgradeRewardEntity::Construct(platform::TweenManager& tweens) {
    _tweens = &tweens;
}

// The group may still be null after this, which is why SetState and HideAsync test it.
void UICoreUpgradeRewardEntity::Awake() {
    if (_canvasGroup.Get() == nullptr) {
        _canvasGroup =
            platform::Ref<platform::CanvasGroup>(GetGameObject().GetComponent<platform::CanvasGroup>());
    }
}

// A marker parked in the pool keeps none of its running tweens.
void UICoreUpgradeRewardEntity::OnDisable() {
    KillTweens();
    // Killing a punch midway leaves the scale at an in-between value, which the next use of the
    // marker would inherit.
    GetTransform().SetLocalScale(glm::vec2(1.0f));
}

void UICoreUpgradeRewardEntity::OnDestroy() {
    KillTweens();
}

// Handles that never started a tween are killed as well, so callers need not know which animation
// is running.
void UICoreUpgradeRewardEntity::KillTweens() {
    _moveTween.Kill();
    _punchTween.Kill();
    _hideTween.Kill();
}

void UICoreUpgradeRewardEntity::SetCollectedAlpha(float alpha) {
    if (platform::CanvasGroup* check = _collectedContainer.Get()) {
        check->SetAlpha(alpha);
    }
}

void UICoreUpgradeRewardEntity::SetState(const std::string& sprite, int amount, bool isCollected) {
    // An empty name leaves the current icon in place.
    if (platform::Image* icon = _rewardIcon.Get(); icon != nullptr && !sprite.empty()) {
        icon->SetSpriteName(sprite);
    }
    SetCollectedAlpha(isCollected ? 1.0f : 0.0f);
    // Kept in a member too, so AmountText answers even when the marker has no text component.
    _amountText = FillFormat(_rewardAmountFormat, amount);
    if (platform::Text* text = _rewardAmountText.Get()) {
        text->SetText(_amountText);
    }
    // A fade still running would pull the alpha down again after it is set to 1 below.
    _hideTween.Kill();
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
}

void UICoreUpgradeRewardEntity::UpdatePosition(float x) {
    _moveTween.Kill();
    platform::RectTransform::Of(GetGameObject()).SetAnchoredPosition({x, 0.0f});
}

float UICoreUpgradeRewardEntity::X() const {
    return platform::RectTransform::Of(GetGameObject()).AnchoredPosition().x;
}

bool UICoreUpgradeRewardEntity::IsCollectedShown() const {
    // SetCollectedAlpha is only given 0 or 1 here, so this turns true when the check mark appears;
    // with no container it stays false.
    const platform::CanvasGroup* check = _collectedContainer.Get();
    return check != nullptr && check->Alpha() >= 1.0f;
}

const std::string& UICoreUpgradeRewardEntity::AmountText() const {
    return _amountText;
}

platform::Task<> UICoreUpgradeRewardEntity::SetPositionAnimated(float targetX, float duration,
                                                                platform::Ease ease,
                                                                platform::CancellationToken token) {
    // The next move starts from wherever the killed one left the marker, since the tween reads its
    // start from X().
    _moveTween.Kill();
    if (_tweens == nullptr) {
        UpdatePosition(targetX);
        co_return;
    }
    // The marker kills its tweens when parked or destroyed, so they never outlive it.
    _moveTween = _tweens
                     ->To([this] { return X(); },
                          [this](float x) {
                              // Each step keeps the current y, while UpdatePosition resets it to
                              // 0.
                              platform::RectTransform& rect = platform::RectTransform::Of(GetGameObject());
                              rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
                          },
                          targetX, duration)
                     .SetEase(ease);
    co_await RegionProgress::AwaitTweenAsync(_moveTween, token);
}

platform::Task<> UICoreUpgradeRewardEntity::PlayCollectAnimation() {
    _punchTween.Kill(true);
    platform::Task<> punch;
    if (_tweens != nullptr) {
        // The scale must be 1 before Punch reads it, or a scale left by a cut-off punch would be
        // taken as the base.
        GetTransform().SetLocalScale(glm::vec2(1.0f));
        _punchTween = _tweens->Punch([this] { return GetTransform().LocalScale(); },
                                     [this](const glm::vec2& scale) { GetTransform().SetLocalScale(scale); },
                                     glm::vec2(_punchScaleStrength), _collectAnimationDuration,
                                     platform::PunchOptions{10, 1.0f});
        punch = RegionProgress::AwaitTweenAsync(_punchTween, {});
    }
    // Started before the punch is awaited, so the delay runs beside it: with the default 0.3 s the
    // check mark shows at 0.15 s, not at 0.45 s.
    platform::Task<> checkmark = DelayedCollectedCheckmarkShow();
    // From here on only locals are touched, so the coroutine can resume after the marker is
    // destroyed.
    try {
        // With no tween manager punch is an empty task, and only the check mark is awaited.
        if (punch.Valid()) {
            co_await punch;
        }
    } catch (const platform::OperationCanceledError&) {
        // The punch's end does not matter: the check mark is what the player waits for.
    }
    co_await checkmark;
}

platform::Task<> UICoreUpgradeRewardEntity::DelayedCollectedCheckmarkShow() {
    // Taken before the wait, because the marker may be destroyed during it and its members must
    // not be touched then.
    const std::weak_ptr<const void> life = LifeToken();
    co_await platform::Delay(_collectAnimationDuration * 0.5, platform::DelayType::Scaled);
    if (!life.expired()) {
        SetCollectedAlpha(1.0f);
    }
}

// The alpha stays at 0 afterwards, until SetState makes the marker opaque again.
platform::Task<> UICoreUpgradeRewardEntity::HideAsync(platform::CancellationToken token) {
    _hideTween.Kill();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (_tweens == nullptr || group == nullptr) {
        if (group != nullptr) {
            group->SetAlpha(0.0f);
        }
        co_return;
    }
    _hideTween = _tweens->To(
        [this] {
            // The canvas group can go away while the fade runs, so both callbacks look it up again
            // instead of keeping the pointer from above.
            const platform::CanvasGroup* alive = _canvasGroup.Get();
            return alive != nullptr ? alive->Alpha() : 0.0f;
        },
        [this](float alpha) {
            if (platform::CanvasGroup* alive = _canvasGroup.Get()) {
                alive->SetAlpha(alpha);
            }
        },
        0.0f, _hideAnimationDuration);
    co_await RegionProgress::AwaitTweenAsync(_hideTween, token);
}

}  // namespace brevok::CoreUpgrades
