#include "albums/ui/anim/UIAlbumParticleEffect.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::Albums::UI {

void UIAlbumParticleEffect::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors&) {
    registry.Register<UIAlbumParticleEffect>("UIAlbumParticleEffect")
        .Field("lifetime", &UIAlbumParticleEffect::_lifetime)
        .Field("peakScale", &UIAlbumParticleEffect::_peakScale);
}

void UIAlbumParticleEffect::Play() {
    _sequence.Kill();
    platform::GameObject& object = GetGameObject();
    platform::UiSystem* ui = platform::UiSystem::Of(object);
    platform::CanvasGroup* group = object.GetComponent<platform::CanvasGroup>();
    if (ui == nullptr || _lifetime <= 0.0f) {
        LastParticleFinished.Invoke();
        return;
    }
    platform::TweenManager& tweens = ui->Tweens();
    object.GetTransform().SetLocalScale(glm::vec2(0.0f));
    if (group != nullptr) {
        group->SetAlpha(1.0f);
    }
    // The tweens hold this effect only (small enough for their function storage, so a burst
    // allocates nothing once the tweens are pooled); the effect kills them before it goes away.
    _sequence = tweens.NewSequence();
    _sequence.Append(tweens
                         .To([this] { return GetTransform().LocalScale(); },
                             [this](glm::vec2 value) { GetTransform().SetLocalScale(value); },
                             glm::vec2(_peakScale), _lifetime * 0.5f)
                         .SetEase(platform::Ease::OutBack));
    if (group != nullptr) {
        _sequence.Join(
            tweens
                .To(
                    [this] {
                        const platform::CanvasGroup* canvas = GetComponent<platform::CanvasGroup>();
                        return canvas != nullptr ? canvas->Alpha() : 0.0f;
                    },
                    [this](float value) {
                        if (platform::CanvasGroup* canvas = GetComponent<platform::CanvasGroup>()) {
                            canvas->SetAlpha(value);
                        }
                    },
                    0.0f, _lifetime)
                .SetEase(platform::Ease::InQuad));
    }
    _sequence.AppendCallback([this] { LastParticleFinished.Invoke(); });
    _sequence.SetUpdate(false);
}

void UIAlbumParticleEffect::OnDestroy() {
    _sequence.Kill();
}

void UIAlbumParticleEffect::OnDisable() {
    // A burst cut short still reports its end, so nothing waits on it forever.
    if (_sequence.IsActive()) {
        _sequence.Kill(true);
    }
}

}  // namespace brevok::App::Albums::UI
