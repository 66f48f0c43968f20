// The full-screen tutorial layer over menu and battle: the view container that shows and hides it,
// the back fade (a canvas group whose alpha the steps drive with tweens tagged with this view), the
// highlight element (holes and animators) and the click blocker in front. Made from its template by
// TutorialsViewAssetInstaller; the template's root carries its own canvas, sorted over the menu's.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/view/TutorialHighlightData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiFwd.h"

namespace Dravik::Tutorials {

class UITutorialClickBlocker;
class UITutorialHighlightElement;

class UITutorialView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::UiSystem& ui);

    // The back fade at alpha 0, then the container shown.
    void Show();
    void Hide();
    // Alpha 0, the view's tweens completed and killed, then after delay to 1 over duration.
    void ShowBackFade(float delay, float duration);
    // The view's tweens completed and killed (alpha kept), then after delay to 0 over duration.
    void HideBackFade(float delay, float duration);
    void HighlightElementFor(const std::string& id, const HighlightData& highlightData);
    void FadeElementFor(const std::string& id);
    void ShowAnimationFor(const std::string& id, const HighlightData& highlightData,
                          const std::vector<ETutorialAnimationId>* animationIds);
    void HideAnimationFor(const std::string& id);

    [[nodiscard]] UITutorialClickBlocker* ClickBlocker() const { return _clickBlocker.Get(); }
    [[nodiscard]] UITutorialHighlightElement* HighlightElement() const { return _highlightElement.Get(); }
    [[nodiscard]] platform::CanvasGroup* FadeCanvasGroup() const { return _fadeCanvasGroup.Get(); }
    [[nodiscard]] platform::View* Container() const { return _view.Get(); }

protected:
    void OnDestroy() override;

private:
    platform::Tween FadeTo(float to, float duration);

    platform::UiSystem* _ui = nullptr;
    platform::Ref<platform::View> _view;
    platform::Ref<UITutorialHighlightElement> _highlightElement;
    platform::Ref<platform::CanvasGroup> _fadeCanvasGroup;
    platform::Ref<UITutorialClickBlocker> _clickBlocker;
};

}  // namespace Dravik::Tutorials
