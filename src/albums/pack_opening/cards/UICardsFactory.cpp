/*
 * Turns reward records into card objects made from one template and remembers them in _made until
 * they are destroyed. Create adds to that list card by card, and its failure path goes through
 * DestroyCards, which both destroys and forgets the cards it is given. Construct has to run before
 * Create if the cards are to vibrate.
 */
#include "albums/pack_opening/cards/UICardsFactory.h"

#include <algorithm>
#include <stdexcept>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::App::Albums::PackOpening {

void UICardsFactory::Register(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICardsFactory>(registry, "UICardsFactory")
        .Field("rewardCardItemTemplate", &UICardsFactory::_rewardCardItemTemplate);
}

void UICardsFactory::Construct(Dravik::Vibrations::VibrationsController& vibrationsController) {
    _vibrationsController = &vibrationsController;
}

CardList UICardsFactory::Create(std::span<const UIStickerPackOpenRewardData> rewards) {
    CardList cards;
    cards.reserve(rewards.size());
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    for (const UIStickerPackOpenRewardData& reward : rewards) {
        platform::GameObject* object =
            ui != nullptr ? ui->Instantiate(_rewardCardItemTemplate, GetGameObject(), nullptr) : nullptr;
        UIStickerPackRewardCardItem* card =
            object != nullptr ? object->GetComponent<UIStickerPackRewardCardItem>() : nullptr;
        // A missing UI system, a failed instantiation and a template without the card component
        // all end here. The odd object is not in cards yet, so it is destroyed on its own before
        // the finished ones.
        if (card == nullptr) {
            if (object != nullptr) {
                platform::Destroy(*object);
            }
            DestroyCards(cards);
            throw std::runtime_error("UICardsFactory->Create: " + GetGameObject().Path() + ": template '" +
                                     _rewardCardItemTemplate + "' gives no UIStickerPackRewardCardItem");
        }
        if (_vibrationsController != nullptr) {
            card->Setup(*_vibrationsController);
        }
        card->SetData(reward);
        // Remembered before the next record is tried: if the third of five fails, DestroyCards
        // finds the first two here.
        _made.emplace_back(card);
        cards.push_back(card);
    }
    return cards;
}

// Walks _made and uses the pointers in cards for comparison only, so a pointer to a card that is
// already gone is never followed.
void UICardsFactory::DestroyCards(const CardList& cards) {
    for (const platform::Ref<UIStickerPackRewardCardItem>& made : _made) {
        UIStickerPackRewardCardItem* card = made.Get();
        if (card != nullptr && !card->GetGameObject().IsDestroyed() &&
            std::find(cards.begin(), cards.end(), card) != cards.end()) {
            platform::Destroy(card->GetGameObject());
        }
    }
    // Entries whose card is gone are dropped as well, whichever list they belonged to, so _made
    // does not grow from pack to pack.
    std::erase_if(_made, [&cards](const platform::Ref<UIStickerPackRewardCardItem>& made) {
        UIStickerPackRewardCardItem* card = made.Get();
        return card == nullptr || std::find(cards.begin(), cards.end(), card) != cards.end();
    });
}

int UICardsFactory::AliveCount() const {
    return static_cast<int>(std::count_if(_made.begin(), _made.end(), [](const auto& made) {
        const UIStickerPackRewardCardItem* card = made.Get();
        return card != nullptr && !card->GetGameObject().IsDestroyed();
    }));
}

}  // namespace brevok::App::Albums::PackOpening
