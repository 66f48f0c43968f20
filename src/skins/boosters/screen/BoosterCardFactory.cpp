/*
 * Hands out reward cards from an object pool and takes them back. Create picks a template by the
 * card info's runtime type, spawns from the pool and sets the card up; Release resets the card and
 * returns it. Both depend on the pool that EnsurePool makes once, either in Initialize or in the
 * first Create.
 */
#include "skins/boosters/screen/BoosterCardFactory.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "skins/boosters/BoosterCardInfo.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/screen/UIBoosterCard.h"

namespace brevok::Boosters {

BoosterCardFactory::BoosterCardFactory(platform::di::Container& diContainer, BoosterSettings& boosterSettings)
    : _diContainer(diContainer), _boosterSettings(boosterSettings) {}

BoosterCardFactory::~BoosterCardFactory() = default;

void BoosterCardFactory::Initialize() {
    // A container without scene objects yet gets its pool at the first card.
    if (_diContainer.GetObjectContext() != nullptr) {
        EnsurePool();
    }
}

// Does nothing once the pool exists, so Create can call it every time. The pool needs the scene of
// the container's object context.
void BoosterCardFactory::EnsurePool() {
    if (_pool != nullptr) {
        return;
    }
    platform::di::ObjectContext& context = platform::di::RequireObjectContext(_diContainer, "the booster cards");
    // The lambda captures this and uses the container, so the pool must not outlive the factory.
    // The factory owns it through a unique_ptr.
    _pool = std::make_unique<platform::ObjectPool>(
        *context.scene, [this](std::string_view key, platform::GameObject* parent) -> platform::GameObject* {
            // Injected once, as it is made; a parked card comes out again as it is.
            return platform::di::InstantiateTemplate(_diContainer, key, parent);
        });
}

// Any info that is not a SkinBoosterCardInfo, or derived from it, gets the currency template, so a
// new kind of card needs its own case here.
const std::string& BoosterCardFactory::TemplateFor(const BoosterCardInfo& info) const {
    return dynamic_cast<const SkinBoosterCardInfo*>(&info) != nullptr ? _boosterSettings.UISkinBoosterCard()
                                                                        : _boosterSettings.UICurrencyBoosterCard();
}

UIBoosterCard* BoosterCardFactory::Create(platform::GameObject& parent, const BoosterCardInfo& info,
                                          BoosterAnimatorSpeedController& speedController) {
    EnsurePool();
    UIBoosterCard* card = _pool->Spawn<UIBoosterCard>(TemplateFor(info), {0.0f, 0.0f}, &parent);
    if (card == nullptr) {
        platform::Log::Error("BoosterCardFactory", "Create",
                             "the card template '" + TemplateFor(info) + "' has no booster card");
        return nullptr;
    }
    // Runs on every spawn, not just the first, because a reused card still carries the content of
    // its previous opening.
    card->Setup(info, speedController);
    return card;
}

// Switching off and resetting the scale come before the pool is asked, so they also happen to a
// card that the pool then refuses.
void BoosterCardFactory::Release(UIBoosterCard& card) {
    platform::GameObject& object = card.GetGameObject();
    object.SetActive(false);
    object.GetTransform().SetLocalScale({1.0f, 1.0f});
    // Without a pool no card can have come from Create, so this is reported like a foreign card.
    if (_pool == nullptr || !_pool->Despawn(object)) {
        platform::Log::Error("BoosterCardFactory", "Release", "the card was not made by this factory");
    }
}

}  // namespace brevok::Boosters
