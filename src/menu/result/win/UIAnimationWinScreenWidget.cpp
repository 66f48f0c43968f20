#include "menu/result/win/UIAnimationWinScreenWidget.h"

#include "battle/levels/LevelsConfigsProvider.h"
#include "menu/result/IWinScreenController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/render/Color.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Menu {

void UIAnimationWinScreenWidget::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAnimationWinScreenWidget>(registry, "UIAnimationWinScreenWidget");
}

void UIAnimationWinScreenWidget::Construct(Gameplays::LevelsConfigsProvider& levels,
                                           platform::TweenManager& tweens) {
    _levels = &levels;
    _tweens = &tweens;
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        _ribbonShown = animator->RibbonShown.Subscribe([this] { PlayConfetti(); });
    }
}

void UIAnimationWinScreenWidget::OnDestroy() {
    _run.Cancel();
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        animator->RibbonShown.Unsubscribe(_ribbonShown);
    }
}

void UIAnimationWinScreenWidget::OnShowStarted(IWinScreenController& controller) {
    _run.Cancel();
    _run = platform::CancellationTokenSource();
    for (const platform::Ref<platform::Image>& piece : _pieces) {
        if (platform::Image* image = piece.Get()) {
            image->GetGameObject().SetActive(false);
        }
    }
    PlayAfterDelay(!controller.ShowMultiplyContainer(), _run.Token()).Forget();
}

void UIAnimationWinScreenWidget::OnHideStarted() {
    _run.Cancel();
}

platform::Task<void> UIAnimationWinScreenWidget::PlayAfterDelay(bool simple,
                                                                platform::CancellationToken token) {
    try {
        const float delay = _levels != nullptr ? _levels->LevelFinishDelay() : 0.0f;
        co_await platform::Delay(delay, platform::DelayType::Scaled, token);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        animator->Play(simple);
    }
}

void UIAnimationWinScreenWidget::PlayConfetti() {
    if (_tweens == nullptr) {
        return;
    }
    platform::GameObject* layer = GetGameObject().Find("confetti");
    if (layer == nullptr) {
        layer = &GetGameObject();
    }
    static constexpr platform::Color Palette[] = {{255, 206, 64, 255},
                                                  {255, 92, 122, 255},
                                                  {80, 200, 255, 255},
                                                  {130, 230, 110, 255},
                                                  {190, 120, 255, 255}};
    const platform::Rect area = platform::RectTransform::Of(*layer).WorldRect();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < ConfettiPieces; ++i) {
        if (static_cast<int>(_pieces.size()) <= i) {
            platform::GameObject& object = layer->GetScene().CreateObject("piece", layer);
            auto& image = object.AddComponent<platform::Image>();
            image.SetRaycastTarget(false);
            _pieces.emplace_back(&image);
        }
        platform::Image* image = _pieces[i].Get();
        if (image == nullptr) {
            continue;
        }
        platform::GameObject& object = image->GetGameObject();
        _tweens->Kill(&object);
        object.SetActive(true);
        auto& rect = platform::RectTransform::Of(object);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        const bool ribbonPiece = i % 3 == 0;
        rect.SetSizeDelta(ribbonPiece ? glm::vec2{14.0f, 34.0f} : glm::vec2{22.0f, 22.0f});
        image->SetColor(Palette[i % 5]);
        image->SetCornerRadius(ribbonPiece ? 3.0f : 11.0f * unit(_random));
        // Pieces leave the ribbon's middle in a fan, then fall past the bottom of the screen.
        const glm::vec2 origin{area.Center().x + (unit(_random) - 0.5f) * 200.0f,
                               area.Max().y - area.size.y * 0.28f};
        const glm::vec2 peak{area.min.x + area.size.x * unit(_random),
                             area.Max().y - area.size.y * 0.12f * unit(_random)};
        const glm::vec2 land{peak.x + (unit(_random) - 0.5f) * 260.0f, area.min.y - 60.0f};
        rect.SetPosition(origin);
        platform::Transform& transform = object.GetTransform();
        transform.SetLocalRotation(360.0f * unit(_random));
        const float rise = 0.35f + 0.2f * unit(_random);
        const float fall = 1.8f + 1.2f * unit(_random);
        platform::RectTransform* target = &rect;
        platform::Sequence path = _tweens->NewSequence();
        path.Append(_tweens
                        ->To([target] { return target->WorldRect().Center(); },
                             [target](glm::vec2 p) { target->SetPosition(p); }, peak, rise)
                        .SetEase(platform::Ease::OutQuad));
        path.Append(_tweens
                        ->To([target] { return target->WorldRect().Center(); },
                             [target](glm::vec2 p) { target->SetPosition(p); }, land, fall)
                        .SetEase(platform::Ease::InSine));
        path.SetTarget(&object);
        platform::UiTween::Rotate(*_tweens, transform,
                                  transform.LocalRotation() + 540.0f * (unit(_random) - 0.5f), rise + fall)
            .SetTarget(&object);
    }
}

}  // namespace brevok::Menu
