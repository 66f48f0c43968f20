/*
 * Makes reward cards from a pool, with the template, title, row and flight effect chosen by the
 * reward's type. Construct builds the pool and finds the parents, so it must run before TryCreate,
 * which otherwise returns false. Common cards that fly start their effect when they raise
 * FXRequested, and doubling plays the same effect again directly. Despawn gives cards back to the
 * pool, which is dropped in OnDestroy.
 */
#include "economy/rewards/ui/UIRewardFactory.h"

#include <memory>
#include <string>

#include "economy/currencies/CurrencyHelper.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/ui/BaseUIRewardEntity.h"
#include "economy/rewards/ui/IRewardFxPlayer.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/rewards/ui/UICommonRewardEntity.h"
#include "platform/di/Container.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace project::Rewards {

void UIRewardFactory::Register(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRewardFactory>(registry, "UIRewardFactory")
        .Field("cardTemplate", &UIRewardFactory::_cardTemplate)
        .Field("fragmentCardTemplate", &UIRewardFactory::_fragmentCardTemplate)
        .Field("firstRewardsRow", &UIRewardFactory::_firstRewardsRowPath)
        .Field("secondRewardsRow", &UIRewardFactory::_secondRewardsRowPath);
}

// Constructor and destructor are defined here because the pool's owning pointer needs the complete
// ObjectPool type, which this file includes.
UIRewardFactory::UIRewardFactory() = default;
UIRewardFactory::~UIRewardFactory() = default;

// The sticker pack effect is optional: with null, PlayFXForEntity lets sticker packs fly as plain
// sprites.
void UIRewardFactory::Construct(platform::di::Container& container, platform::UiSystem& ui,
                                RewardsIconsProvider& icons, IRewardFxPlayer& fx,
                                IStickerPackCollectFx* stickerPacks) {
    _stickerPacks = stickerPacks;
    _container = &container;
    _ui = &ui;
    _icons = &icons;
    _fx = &fx;
    // A template bound in the container replaces the configured one only when it is not empty;
    // otherwise the field's value stands.
    if (const auto* templates = container.TryResolve<RewardCardTemplates>();
        templates != nullptr && !templates->FragmentCardTemplate.empty()) {
        _fragmentCardTemplate = templates->FragmentCardTemplate;
    }
    platform::GameObject& root = GetGameObject();
    platform::GameObject* content = root.Find("content");
    // Without a "content" child the factory's own object takes the cards.
    _contentPanel = platform::Ref<platform::GameObject>(content != nullptr ? content : &root);
    if (!_firstRewardsRowPath.empty()) {
        // A path that finds nothing leaves the reference empty, and TryCreate then puts the row's
        // cards into the content panel.
        _firstRewardsRow = platform::Ref<platform::GameObject>(root.Find(_firstRewardsRowPath));
    }
    if (!_secondRewardsRowPath.empty()) {
        _secondRewardsRow = platform::Ref<platform::GameObject>(root.Find(_secondRewardsRowPath));
    }
    // The callback runs when the pool needs a new object. It captures this and reads the members
    // at that time, so the pool must not be used after the factory is gone.
    _pool = std::make_unique<platform::ObjectPool>(
        root.GetScene(), [this](std::string_view key, platform::GameObject* parent) -> platform::GameObject* {
            platform::GameObject* under = parent != nullptr ? parent : _contentPanel.Get();
            return under != nullptr ? _ui->Instantiate(key, *under, _container) : nullptr;
        });
}

// On true, card is set; on false it is null, which happens for an unhandled type, a missing pool
// or a failed spawn. For example, 50 SKIN_FRAGMENTS give the title "+50", the fragment template,
// the first row and no flight, while 3 of a CONSUMABLE give "3", the common template, the second
// row and a flight.
bool UIRewardFactory::TryCreate(const RewardEntityData& reward, BaseUIRewardEntity*& card) {
    card = nullptr;
    std::string title;
    std::string key = _cardTemplate;
    bool flies = true;
    switch (reward.RewardType) {
        case ERewardType::CURRENCY:
        case ERewardType::CURRENCY_BY_LEVEL:
            title = Quenby::Currencies::CurrencyHelper::FormatPrice(reward.RewardAmount);
            break;
        case ERewardType::SKINS_BOOSTER:
        case ERewardType::CONSUMABLE:
        case ERewardType::STICKERS_PACK:
            title = std::to_string(reward.RewardAmount);
            break;
        // The title stays empty, which makes Setup hide the card's title.
        case ERewardType::NO_ADS:
            flies = false;
            break;
        case ERewardType::SKIN_FRAGMENTS:
            title = "+" + std::to_string(reward.RewardAmount);
            key = _fragmentCardTemplate;
            flies = false;
            break;
        default:
            return false;
    }
    platform::GameObject* row =
        reward.RewardType == ERewardType::SKIN_FRAGMENTS ? _firstRewardsRow.Get() : _secondRewardsRow.Get();
    // The parent falls back from the row to the content panel and then to this object, so there is
    // always a rectangle to spawn in.
    platform::GameObject* parent = row != nullptr ? row : _contentPanel.Get();
    if (parent == nullptr) {
        parent = &GetGameObject();
    }
    if (_pool == nullptr) {
        return false;
    }
    auto* spawned = _pool->Spawn<BaseUIRewardEntity>(
        key, platform::RectTransform::Of(*parent).WorldRect().Center(), parent);
    if (spawned == nullptr) {
        return false;
    }
    // The template decides the card's class. Another class gets only the reward, without title,
    // icon or a flight handler.
    auto* common = spawned->As<UICommonRewardEntity>();
    if (common == nullptr) {
        // A card that draws its reward by itself (the skin with its fragment progress).
        spawned->SetupReward(reward);
        card = spawned;
        return true;
    }
    common->Setup(reward, title, _icons->GetRewardIconSprite(reward));
    if (flies) {
        // One flight per request: the handler removes itself before flying.
        auto once = std::make_shared<platform::SubscriptionId>(0);
        *once = common->FXRequested.Subscribe([this, common, once] {
            common->FXRequested.Unsubscribe(*once);
            PlayFXForEntity(*common);
        });
    }
    card = common;
    return true;
}

// Flies from the card's present centre with the stored reward amount, not the number in its title.
// After a doubling, a card of 100 counts up to 200 while the flight carries 100, the extra part.
void UIRewardFactory::PlayFXForEntity(BaseUIRewardEntity& card) {
    const RewardEntityData& reward = card.GetRewardEntityData();
    const glm::vec2 from = platform::RectTransform::Of(card.GetGameObject()).WorldRect().Center();
    if (reward.RewardType == ERewardType::CURRENCY || reward.RewardType == ERewardType::CURRENCY_BY_LEVEL) {
        _fx->PlayCurrency(from, reward.RewardId, reward.RewardAmount);
    } else if (reward.RewardType == ERewardType::STICKERS_PACK && _stickerPacks != nullptr) {
        _stickerPacks->PlayCollect(reward.RewardId, reward.RewardAmount, from);
    } else {
        _fx->PlaySprite(from, card.Icon(), reward.RewardAmount);
    }
}

void UIRewardFactory::Despawn(BaseUIRewardEntity& card) {
    if (_pool != nullptr) {
        _pool->Despawn(card.GetGameObject());
    }
}

// Null entries are skipped. The list is emptied so that its holder keeps no pointers to cards the
// pool may hand out again.
void UIRewardFactory::Despawn(std::vector<BaseUIRewardEntity*>& cards) {
    for (BaseUIRewardEntity* card : cards) {
        if (card != nullptr) {
            Despawn(*card);
        }
    }
    cards.clear();
}

void UIRewardFactory::DoubleRewards(const std::vector<BaseUIRewardEntity*>& cards) {
    for (BaseUIRewardEntity* card : cards) {
        if (card == nullptr) {
            continue;
        }
        const ERewardType type = card->GetRewardEntityData().RewardType;
        // The same two types that TryCreate marks as not flying. A new type without a flight or an
        // amount to double has to be added in both places.
        if (type == ERewardType::NO_ADS || type == ERewardType::SKIN_FRAGMENTS) {
            continue;
        }
        // Doubled wide: twice the largest amount does not fit an int.
        card->SetTitleAnimated(2.0 * card->GetRewardEntityData().RewardAmount);
        // Called directly rather than through FXRequested, since a card's handler serves one
        // request and may already be used up.
        PlayFXForEntity(*card);
    }
}

// The rows match TryCreate's choice: fragments in the first, everything else in the second.
void UIRewardFactory::SetRowsVisibility(bool hasFragments, bool hasOthers) {
    SetRowVisibility(_firstRewardsRow.Get(), hasFragments);
    SetRowVisibility(_secondRewardsRow.Get(), hasOthers);
}

void UIRewardFactory::SetRowVisibility(platform::GameObject* row, bool visible) {
    // Switched only on a real change; a missing row is ignored.
    if (row != nullptr && row->ActiveSelf() != visible) {
        row->SetActive(visible);
    }
}

// Once the pool is gone, TryCreate returns false and Despawn does nothing, so late calls find no
// pool to use.
void UIRewardFactory::OnDestroy() {
    _pool.reset();
}

}  // namespace project::Rewards
