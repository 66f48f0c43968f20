/*
 * Plays a confetti burst by placing pooled images near the top of a layer and giving each a
 * two-leg flight and a spin. Play grows the pool only when a burst asks for more pieces than it
 * holds. Each piece's tweens are tagged with its own object, and that tag is how a later Play or
 * Stop finds and kills them. Stop leaves the pieces visible, while Hide leaves their tweens alone,
 * so clearing a running burst takes both.
 */
#include "menu/ui_kit/ConfettiBurst.h"

#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Menu {

void ConfettiBurst::Play(platform::TweenManager& tweens, platform::GameObject& layer, int pieces) {
    static constexpr platform::Color Palette[] = {{255, 206, 64, 255},
                                                  {255, 92, 122, 255},
                                                  {80, 200, 255, 255},
                                                  {130, 230, 110, 255},
                                                  {190, 120, 255, 255}};
    const platform::Rect area = platform::RectTransform::Of(layer).WorldRect();
    // The random draws happen in a fixed order per piece, so adding, removing or moving one
    // changes the look of every later draw under the same seed.
    auto unit = [this] { return _random.Value(); };
    for (int i = 0; i < pieces; ++i) {
        // The pool never shrinks. After a burst of 40, a burst of 10 restarts slots 0 to 9 and
        // leaves the other 30 as they were.
        if (static_cast<int>(_pieces.size()) <= i) {
            platform::GameObject& object = layer.GetScene().CreateObject("piece", &layer);
            auto& image = object.AddComponent<platform::Image>();
            // Pieces must not catch taps meant for the interface under them.
            image.SetRaycastTarget(false);
            _pieces.emplace_back(&image);
        }
        platform::Image* image = _pieces[static_cast<std::size_t>(i)].Get();
        // A slot whose image has been destroyed is skipped, not refilled.
        if (image == nullptr) {
            continue;
        }
        platform::GameObject& object = image->GetGameObject();
        // The old flight has to end before the piece is placed again, or two paths would drive one
        // position.
        tweens.Kill(&object);
        object.SetActive(true);
        auto& rect = platform::RectTransform::Of(object);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        const bool ribbon = i % 3 == 0;
        rect.SetSizeDelta(ribbon ? _look.RibbonSize : _look.PieceSize);
        // The 5 is the length of Palette and has to change with it.
        image->SetColor(Palette[i % 5]);
        image->SetCornerRadius(ribbon ? 3.0f : _look.LargestCornerRadius * unit());
        const glm::vec2 origin{area.Center().x + (unit() - 0.5f) * _look.OriginSpread,
                               area.Max().y - area.size.y * _look.OriginDrop};
        // For a layer 1000 high with its bottom at 0, the default look starts pieces at y 700,
        // peaks between 900 and 1000 and lands at -60, just below the edge.
        const glm::vec2 peak{area.min.x + area.size.x * unit(),
                             area.Max().y - area.size.y * _look.PeakDrop * unit()};
        const glm::vec2 land{peak.x + (unit() - 0.5f) * _look.LandSpread, area.min.y - 60.0f};
        rect.SetPosition(origin);
        platform::Transform& transform = object.GetTransform();
        transform.SetLocalRotation(360.0f * unit());
        const float rise = 0.35f + 0.2f * unit();
        const float fall = _look.FallBase + _look.FallRange * unit();
        platform::RectTransform* target = &rect;
        platform::Sequence path = tweens.NewSequence();
        path.Append(tweens
                        .To([target] { return target->WorldRect().Center(); },
                            [target](glm::vec2 p) { target->SetPosition(p); }, peak, rise)
                        .SetEase(platform::Ease::OutQuad));
        path.Append(tweens
                        .To([target] { return target->WorldRect().Center(); },
                            [target](glm::vec2 p) { target->SetPosition(p); }, land, fall)
                        .SetEase(platform::Ease::InSine));
        if (_look.HideLanded) {
            platform::GameObject* piece = &object;
            path.OnComplete([piece] { piece->SetActive(false); });
        }
        path.SetTarget(&object);
        // The spin runs beside the path, not inside it, and lasts rise + fall so that both end
        // together. It needs its own tag for Kill to reach it.
        platform::UiTween::Rotate(tweens, transform, transform.LocalRotation() + 540.0f * (unit() - 0.5f),
                                  rise + fall)
            .SetTarget(&object);
    }
}

void ConfettiBurst::Stop(platform::TweenManager& tweens) {
    for (const platform::Ref<platform::Image>& piece : _pieces) {
        if (platform::Image* image = piece.Get()) {
            tweens.Kill(&image->GetGameObject());
        }
    }
}

void ConfettiBurst::Hide() {
    for (const platform::Ref<platform::Image>& piece : _pieces) {
        if (platform::Image* image = piece.Get()) {
            image->GetGameObject().SetActive(false);
        }
    }
}

}  // namespace brevok::Menu
