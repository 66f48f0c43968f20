#include "albums/ui/anim/UIAlbumParticleEffect.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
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
    Stop(false);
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
    // Two tweens side by side rather than a sequence, each holding this effect only (small enough
    // for their function storage): a burst allocates nothing once the tweens are pooled. The
    // effect kills them before it goes away.
    _scaleTween = tweens
                      .To([this] { return GetTransform().LocalScale(); },
                          [this](glm::vec2 value) { GetTransform().SetLocalScale(value); },
                          glm::vec2(_peakScale), _lifetime * 0.5f)
                      .SetEase(platform::Ease::OutBack)
                      .SetUpdate(false);
    if (group != nullptr) {
        _fadeTween = tweens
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
                         .SetEase(platform::Ease::InQuad)
                         .SetUpdate(false);
    }
    // The burst ends with the longer of the two.
    (group != nullptr ? _fadeTween : _scaleTween).OnComplete([this] { LastParticleFinished.Invoke(); });
}

bool UIAlbumParticleEffect::IsPlaying() const {
    return _scaleTween.IsActive() || _fadeTween.IsActive();
}

void UIAlbumParticleEffect::Stop(bool complete) {
    // The scale first: completing the fade reports the end, and the scale is done by then.
    _scaleTween.Kill(complete);
    _fadeTween.Kill(complete);
    _scaleTween = {};
    _fadeTween = {};
}

void UIAlbumParticleEffect::OnDestroy() {
    Stop(false);
}

void UIAlbumParticleEffect::OnDisable() {
    // A burst cut short still reports its end, so nothing waits on it forever.
    if (IsPlaying()) {
        Stop(true);
    }
}

}  // namespace brevok::App::Albums::UI
