#include "economy/rewards/ui/UICommonRewardEntity.h"

#include <charconv>
#include <cmath>
#include <string>

#include "economy/currencies/CurrencyHelper.h"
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
    if (platform::Text* text = _title.Get()) {
        text->GetGameObject().SetActive(!title.empty());
    }
    if (platform::Image* image = _icon.Get()) {
        image->SetSpriteName(icon);
    }
}

void UICommonRewardEntity::SetTitle(const std::string& title) {
    _titleTween.Kill();
    if (platform::Text* text = _title.Get()) {
        text->SetText(title);
    }
}

std::string UICommonRewardEntity::Title() const {
    platform::Text* text = _title.Get();
    return text != nullptr ? text->DisplayedText() : std::string();
}

void UICommonRewardEntity::SetTitleAnimated(double amount) {
    _titleTween.Kill();
    std::string digits;
    for (char c : Title()) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    double shown = 0.0;
    // A title of no digits, or more than a double holds, counts from 0.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), shown).ec != std::errc()) {
        shown = 0.0;
    }
    if (_tweens == nullptr) {
        SetTitle(Quenby::Currencies::CurrencyHelper::FormatPrice(amount));
        return;
    }
    _titleFrom = shown;
    _titleTo = amount;
    _titleProgress = 0.0f;
    _titleTween =
        _tweens->To([this] { return _titleProgress; },
                    [this](float progress) {
                        _titleProgress = progress;
                        const double value =
                            progress >= 1.0f ? _titleTo : _titleFrom + (_titleTo - _titleFrom) * progress;
                        if (platform::Text* text = _title.Get()) {
                            text->SetText(Quenby::Currencies::CurrencyHelper::FormatPrice(std::round(value)));
                        }
                    },
                    1.0f, _titleNumberAnimationDuration);
    _titleTween.SetTarget(this);
}

void UICommonRewardEntity::InternalDespawn() {
    _titleTween.Kill();
}

}  // namespace project::Rewards
