/*
 * Fills a reward card with its picture and amount and can count the amount up to a new value. The
 * displayed text is itself the starting point of a count, so no separate number is stored for it.
 * SetTitle, SetTitleAnimated and the despawn first kill the running count, so an old tween does
 * not write over a newer title. Construct provides the tween manager and the parts, and a part
 * that was not found is skipped.
 */
#include "economy/rewards/ui/UICommonRewardEntity.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "app/formatting/NumberPattern.h"
#include "app/tweens/NumberTweenExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace project::Rewards {

void UICommonRewardEntity::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICommonRewardEntity>(registry, "UICommonRewardEntity")
        .Field("titleNumberAnimationDuration", &UICommonRewardEntity::_titleNumberAnimationDuration);
}

void UICommonRewardEntity::Construct(platform::TweenManager& tweens) {
    _tweens = &tweens;
    platform::GameObject& root = GetGameObject();
    _title = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "card/title"));
    _icon = platform::Ref<platform::Image>(platform::FindPart<platform::Image>(root, "card/icon"));
    BindAnimation();
}

void UICommonRewardEntity::Setup(const RewardEntityData& reward, const std::string& title,
                                 const std::string& icon) {
    _rewardEntityData = reward;
    _iconSprite = icon;
    SetTitle(title);
    // Set in both directions on every Setup, because a reused card may have had its title hidden
    // by an earlier reward.
    if (platform::Text* text = _title.Get()) {
        text->GetGameObject().SetActive(!title.empty());
    }
    if (platform::Image* image = _icon.Get()) {
        image->SetSpriteName(icon);
    }
}

void UICommonRewardEntity::SetTitle(const std::string& title) {
    // Killed before the text is set; a count still running would overwrite it on its next step.
    _titleTween.Kill();
    if (platform::Text* text = _title.Get()) {
        text->SetText(title);
    }
}

std::string UICommonRewardEntity::Title() const {
    platform::Text* text = _title.Get();
    return text != nullptr ? text->DisplayedText() : std::string();
}

// Counts from the number on display to the rounded amount. A title of 1,200 gives the digits 1200,
// and an amount of 2400 then counts from 1200 to 2400. A call during a count goes on from the
// number shown at that moment.
void UICommonRewardEntity::SetTitleAnimated(double amount) {
    _titleTween.Kill();
    // The title shows the amount with grouped thousands, so every digit in it is the amount's.
    std::string digits;
    for (char c : Title()) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    int shown = 0;
    // A title of no digits, or more than an int holds, counts from 0.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), shown).ec != std::errc()) {
        shown = 0;
    }
    // Held to an int: twice the largest amount does not fit one.
    const int target =
        static_cast<int>(std::clamp(std::round(amount), static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max())));
    platform::Text* text = _title.Get();
    // Without a tween manager or a text there is nothing to animate, so the final number is set
    // directly; SetTitle copes with a missing text.
    if (_tweens == nullptr || text == nullptr) {
        SetTitle(app::NumberPattern::FormatInteger(target, app::NumberPattern::GroupedInteger));
        return;
    }
    _titleTween = app::NumberTweenExtensions::TweenTextNumber(
        *_tweens, *text, shown, target, _titleNumberAnimationDuration,
        std::string(app::NumberPattern::GroupedInteger));
    _titleTween.SetTarget(this);
}

// The card object is used again for other rewards, and a count left running would write into the
// next one's title.
void UICommonRewardEntity::InternalDespawn() {
    _titleTween.Kill();
}

}  // namespace project::Rewards
