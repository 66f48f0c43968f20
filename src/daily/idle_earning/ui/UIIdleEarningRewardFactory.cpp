/*
 * Turns reward data into pooled item views under a content panel and takes them back when they are
 * no longer shown. Construct has to run before TryCreate, because it builds the pool and stores
 * what creating and filling an item needs. A request goes through TryGetTitle, which decides
 * whether the type gets an item, then through the pool, and ends in the item's Setup. Callers keep
 * the raw item pointers in their own list and return them through Despawn.
 */
#include "daily/idle_earning/ui/UIIdleEarningRewardFactory.h"

#include "economy/currencies/CurrencyHelper.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace brevok::IdleEarning {

using project::Rewards::ERewardType;

void UIIdleEarningRewardItem::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIdleEarningRewardItem>(registry, "UIIdleEarningRewardItem")
        .Field("icon", &UIIdleEarningRewardItem::_icon)
        .Field("title", &UIIdleEarningRewardItem::_title);
}

void UIIdleEarningRewardItem::Setup(const project::Rewards::RewardEntityData& reward,
                                    const std::string& title, const std::string& icon) {
    _reward = reward;
    SetTitle(title);
    SetIconSprite(icon);
}

// The title object is switched both ways, since a pooled item last used with an empty title must
// become visible again when it gets a text.
void UIIdleEarningRewardItem::SetTitle(const std::string& title) {
    if (platform::Text* text = _title.Get()) {
        text->SetText(title);
        text->GetGameObject().SetActive(!title.empty());
    }
}

void UIIdleEarningRewardItem::SetIconSprite(const std::string& icon) {
    if (platform::Image* image = _icon.Get()) {
        image->SetSpriteName(icon);
    }
}

void UIIdleEarningRewardFactory::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIdleEarningRewardFactory>(registry, "UIIdleEarningRewardFactory")
        .Field("content", &UIIdleEarningRewardFactory::_content)
        .Field("itemTemplate", &UIIdleEarningRewardFactory::_itemTemplate);
}

// The constructor and destructor are defined here because the header only forward declares
// ObjectPool, and the unique_ptr needs the full type to delete it.
UIIdleEarningRewardFactory::UIIdleEarningRewardFactory() = default;
UIIdleEarningRewardFactory::~UIIdleEarningRewardFactory() = default;

void UIIdleEarningRewardFactory::Construct(platform::di::Container& container, platform::UiSystem& ui,
                                           project::Rewards::RewardsIconsProvider& icons) {
    _container = &container;
    _ui = &ui;
    _icons = &icons;
    // With no content panel set in the template, the factory's own object becomes the parent of
    // the items.
    if (_content.Get() == nullptr) {
        _content = platform::Ref<platform::GameObject>(&GetGameObject());
    }
    // The callback captures this and reads _ui, _container and _content when the pool calls it, so
    // the pool must not outlive the factory; the unique_ptr member keeps it that way. A null
    // parent falls back to the content panel.
    _pool = std::make_unique<platform::ObjectPool>(
        GetGameObject().GetScene(),
        [this](std::string_view key, platform::GameObject* parent) -> platform::GameObject* {
            platform::GameObject* under = parent != nullptr ? parent : _content.Get();
            return under != nullptr ? _ui->Instantiate(key, *under, _container) : nullptr;
        });
}

// On false the title is left as the caller passed it. An amount of 3 gives "3" for a booster,
// while no-ads succeeds with an empty title, so success does not mean there is text.
bool UIIdleEarningRewardFactory::TryGetTitle(const project::Rewards::RewardEntityData& reward,
                                             std::string& title) {
    switch (reward.RewardType) {
        case ERewardType::CURRENCY:
        case ERewardType::CURRENCY_BY_LEVEL:
            title = Quenby::Currencies::CurrencyHelper::FormatPrice(reward.RewardAmount);
            return true;
        case ERewardType::NO_ADS:
            title.clear();
            return true;
        case ERewardType::SKINS_BOOSTER:
            title = std::to_string(reward.RewardAmount);
            return true;
        default:
            return false;
    }
}

bool UIIdleEarningRewardFactory::TryCreate(const project::Rewards::RewardEntityData& reward,
                                           UIIdleEarningRewardItem*& item) {
    item = nullptr;
    std::string title;
    // The type is checked before anything is spawned, so a type without an item takes nothing from
    // the pool. A call before Construct also ends here, with item already null.
    if (!TryGetTitle(reward, title) || _pool == nullptr || _content.Get() == nullptr) {
        return false;
    }
    platform::GameObject* parent = _content.Get();
    item = _pool->Spawn<UIIdleEarningRewardItem>(
        _itemTemplate, platform::RectTransform::Of(*parent).WorldRect().Center(), parent);
    if (item == nullptr) {
        return false;
    }
    // Setup runs on each spawn, because a reused item still holds the reward, title and icon of
    // its last use.
    item->Setup(reward, title, _icons->GetRewardIconSprite(reward));
    return true;
}

void UIIdleEarningRewardFactory::Despawn(std::vector<UIIdleEarningRewardItem*>& items) {
    for (UIIdleEarningRewardItem* item : items) {
        if (item != nullptr) {
            Despawn(*item);
        }
    }
    // Dropping the pointers keeps the caller from returning the same items a second time; null
    // entries were skipped above.
    items.clear();
}

void UIIdleEarningRewardFactory::Despawn(UIIdleEarningRewardItem& item) {
    if (_pool != nullptr) {
        _pool->Despawn(item.GetGameObject());
    }
}

}  // namespace brevok::IdleEarning
