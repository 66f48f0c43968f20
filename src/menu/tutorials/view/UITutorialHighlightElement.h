// Holes and element animators of the tutorial view. Holes (a rectangle template for RECTANGLE, a
// circle template for every other shape) and animators are taken from an object pool on highlight
// and returned on fade, so repeated steps make no new objects after the first use. Per element id
// at most one hole set and one animator exist: a second request for the id logs a warning and
// replaces the first. Each hole and animator follows its target's position at the end of every
// frame (UISyncRectTransforms); its size stays as placed. Disabling the element returns everything
// shown. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/view/TutorialHighlightData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFwd.h"

namespace platform {
class ObjectPool;
namespace di {
class Container;
}
}  // namespace platform

namespace Dravik::Tutorials {

class UITutorialElementAnimator;

class UITutorialHighlightElement final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    UITutorialHighlightElement();
    ~UITutorialHighlightElement() override;

    // The pool instantiates holes and animators through the container (they get Construct).
    void Construct(platform::di::Container& container);

    // One hole per HoleRectTransforms entry (none for shape NONE), recorded under id.
    void ShowHole(const std::string& id, const HighlightData& highlightData);
    void HideHole(std::string_view id);
    // An animator on AnimationRectTransform with the widgets of animationIds; none when null.
    void ShowAnimation(const std::string& id, const HighlightData& highlightData,
                       const std::vector<ETutorialAnimationId>* animationIds);
    void HideAnimation(std::string_view id) { RemoveElementAnimator(id); }
    void RemoveElementAnimator(std::string_view id);

    // Whether the pool has made an instance of the template key; with the pool when it has.
    [[nodiscard]] bool IsExistsPoolByTemplate(std::string_view templateKey) const;
    bool TryFindPoolByTemplate(std::string_view templateKey, platform::ObjectPool*& pool) const;

    // What is shown now, for the view's users and tests.
    [[nodiscard]] int ActiveHoleCount(std::string_view id) const;
    [[nodiscard]] UITutorialElementAnimator* ActiveAnimator(std::string_view id) const;
    // Every hole shown now, in no particular order; out is replaced.
    void GetActiveHoles(std::vector<platform::RectTransform*>& out) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct HoleSet {
        std::string id;
        std::vector<platform::Ref<platform::GameObject>> holes;
        bool used = false;
    };
    struct AnimatorEntry {
        std::string id;
        platform::Ref<UITutorialElementAnimator> animator;
        bool used = false;
    };

    HoleSet* FindHoles(std::string_view id);
    AnimatorEntry* FindAnimator(std::string_view id);
    const std::string& HoleTemplateFor(ETutorialHoleShapeId shape) const;
    void ReturnToPool(platform::GameObject& object);
    void RefreshNoHoleFade();

    platform::Ref<platform::RectTransform> _holesContainer;
    std::string _rectangleElementHoleTemplate;
    std::string _circleElementHoleTemplate;
    platform::Ref<platform::RectTransform> _animatorsContainer;
    std::string _elementAnimatorTemplate;
    // The plain back fade, shown while no hole is (the holes' own masks dim around them).
    platform::Ref<platform::GameObject> _noHoleFade;

    platform::di::Container* _container = nullptr;
    std::unique_ptr<platform::ObjectPool> _pool;
    // Records are reused once made, so steps that come and go allocate nothing.
    std::vector<HoleSet> _activeHoles;
    std::vector<AnimatorEntry> _activeAnimators;
};

}  // namespace Dravik::Tutorials
