// A badge dot shown or hidden at once or with a fade of its canvas group: on set cards, on a
// sticker not yet viewed and on the bottom bar's albums tab. SetVisibleAnimated to the state it is
// already in does nothing (a running fade goes on); SetVisible stops a fade where it is and applies
// its alpha. Disabling completes a running fade. Hidden on creation. Template fields: "canvasGroup"
// (a node with a CanvasGroup; empty: this object's), "duration", "ease".
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::UI {

struct NotifierTweenSettings {
    float Duration = 0.2f;
    platform::Ease Ease = platform::Ease::OutQuad;
};

class UINotifierWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsFading() const { return _visibilityTween.IsActive(); }
    void SetVisible(bool isVisible);
    void SetVisibleAnimated(bool isVisible);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    [[nodiscard]] platform::CanvasGroup* Group() const;

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    NotifierTweenSettings _notifierTweenSettings;
    // Template values, read in Awake.
    float _duration = 0.2f;
    std::string _easeName = "OutQuad";
    platform::Tween _visibilityTween;
    bool _isVisible = false;
};

}  // namespace brevok::App::Albums::UI
