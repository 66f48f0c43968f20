#include "economy/rewards/ui/UICommonRewardEntity.h"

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

void UICommonRewardEntity::SetTitleAnimated(int amount) {
    _titleTween.Kill();
    std::string digits;
    for (char c : Title()) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    _titleValue = digits.empty() ? 0.0f : std::stof(digits);
    if (_tweens == nullptr) {
        SetTitle(Quenby::Currencies::CurrencyHelper::FormatPrice(amount));
        return;
    }
    _titleTween = _tweens->To([this] { return _titleValue; },
                              [this](float value) {
                                  _titleValue = value;
                                  if (platform::Text* text = _title.Get()) {
                                      text->SetText(Quenby::Currencies::CurrencyHelper::FormatPrice(
                                          static_cast<int>(std::lround(value))));
                                  }
                              },
                              static_cast<float>(amount), _titleNumberAnimationDuration);
    _titleTween.SetTarget(this);
}

void UICommonRewardEntity::InternalDespawn() {
    _titleTween.Kill();
}

}  // namespace project::Rewards
