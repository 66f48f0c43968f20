#include "economy/rewards/ui/UIConfettiBurst.h"

#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace project::Rewards {

void UIConfettiBurst::Register(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIConfettiBurst>(registry, "UIConfettiBurst")
        .Field("pieces", &UIConfettiBurst::_pieceCount);
}

void UIConfettiBurst::Construct(platform::TweenManager& tweens) {
    _tweens = &tweens;
}

void UIConfettiBurst::OnEnable() {
    Burst();
}

void UIConfettiBurst::OnDisable() {
    if (_tweens == nullptr) {
        return;
    }
    for (const platform::Ref<platform::Image>& piece : _pieces) {
        if (platform::Image* image = piece.Get()) {
            _tweens->Kill(&image->GetGameObject());
        }
    }
}

void UIConfettiBurst::Burst() {
    if (_tweens == nullptr) {
        return;
    }
    static constexpr platform::Color Palette[] = {{255, 206, 64, 255},
                                                  {255, 92, 122, 255},
                                                  {80, 200, 255, 255},
                                                  {130, 230, 110, 255},
                                                  {190, 120, 255, 255}};
    platform::GameObject& layer = GetGameObject();
    const platform::Rect area = platform::RectTransform::Of(layer).WorldRect();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < _pieceCount; ++i) {
        if (static_cast<int>(_pieces.size()) <= i) {
            platform::GameObject& object = layer.GetScene().CreateObject("piece", &layer);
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
        const bool ribbon = i % 3 == 0;
        rect.SetSizeDelta(ribbon ? glm::vec2{12.0f, 30.0f} : glm::vec2{20.0f, 20.0f});
        image->SetColor(Palette[i % 5]);
        image->SetCornerRadius(ribbon ? 3.0f : 10.0f * unit(_random));
        const glm::vec2 origin{area.Center().x + (unit(_random) - 0.5f) * 240.0f,
                               area.Max().y - area.size.y * 0.3f};
        const glm::vec2 peak{area.min.x + area.size.x * unit(_random),
                             area.Max().y - area.size.y * 0.1f * unit(_random)};
        const glm::vec2 land{peak.x + (unit(_random) - 0.5f) * 240.0f, area.min.y - 60.0f};
        rect.SetPosition(origin);
        platform::Transform& transform = object.GetTransform();
        transform.SetLocalRotation(360.0f * unit(_random));
        const float rise = 0.35f + 0.2f * unit(_random);
        const float fall = 1.6f + 1.0f * unit(_random);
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
        platform::GameObject* piece = &object;
        path.OnComplete([piece] { piece->SetActive(false); });
        path.SetTarget(&object);
        platform::UiTween::Rotate(*_tweens, transform,
                                  transform.LocalRotation() + 540.0f * (unit(_random) - 0.5f), rise + fall)
            .SetTarget(&object);
    }
}

}  // namespace project::Rewards
