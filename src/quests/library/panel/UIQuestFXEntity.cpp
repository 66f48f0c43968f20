/*
 * Turns an amount of points into a timed queue of one-particle bursts on a particle image, and
 * passes that image's landing events on as the entity's own. The link to the image is made in
 * Awake and lasts until OnDestroy, while OnDisable empties the outward events, so a caller has to
 * subscribe again after each disable. Show rebuilds the queue on every call.
 */
#include "quests/library/panel/UIQuestFXEntity.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "quests/library/panel/UIQuestParticleImage.h"

namespace Dravik::Quests {

void UIQuestFXEntity::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIQuestFXEntity>("UIQuestFXEntity")
        .Field("particleImage", &UIQuestFXEntity::_particleImage)
        .Field("target", &UIQuestFXEntity::_targetTransform);
}

void UIQuestFXEntity::Awake() {
    if (UIQuestParticleImage* particles = _particleImage.Get()) {
        _particleSubscription = particles->ParticleFinished.Subscribe([this] { ParticleCompleted.Invoke(); });
        _lastParticleSubscription = particles->LastParticleFinished.Subscribe([this] { Completed.Invoke(); });
    }
}

void UIQuestFXEntity::OnDestroy() {
    if (UIQuestParticleImage* particles = _particleImage.Get()) {
        particles->ParticleFinished.Unsubscribe(_particleSubscription);
        particles->LastParticleFinished.Unsubscribe(_lastParticleSubscription);
    }
}

void UIQuestFXEntity::OnDisable() {
    ParticleCompleted.Clear();
    Completed.Clear();
}

void UIQuestFXEntity::Show(glm::vec2 targetWorldPosition, int amount) {
    if (platform::GameObject* target = _targetTransform.Get()) {
        target->GetTransform().SetPosition(targetWorldPosition);
    }
    UIQuestParticleImage* particles = _particleImage.Get();
    if (particles == nullptr) {
        // Without an image nothing can land, so completion is raised here or a waiting caller
        // would never hear it.
        Completed.Invoke();
        return;
    }
    particles->SetTarget(targetWorldPosition);
    particles->ClearBursts();
    for (int i = 0; i < amount; ++i) {
        // With a duration of 0.8 and an amount of 4 the bursts fall at 0, 0.2, 0.4 and 0.6.
        particles->AddBurst(particles->Duration() * static_cast<float>(i) / static_cast<float>(amount), 1);
    }
    particles->Clear();
    particles->Play();
}

}  // namespace Dravik::Quests
