// The closed pack of the unpack stage, drawn in its style and animated by an animator asset with the
// triggers "open" and "hide". Its clips fire the string events "issue" (the moment the cards come
// out: raises IssueTriggered; the opening fires it once), "play_vibro" (a soft vibration) and
// "finished" (nothing); they reach the pack through its AnimatorEventsHandler. The animator plays on
// game time while the pack is enabled and starts over closed each time it is enabled again.
//
// The animator's tracks drive the pack's parts: "packScale" and "packY" (the pack node's uniform
// scale and local y), "packAlpha", "closedAlpha", "openedAlpha" and "cardsAlpha" (CanvasGroups of
// the whole pack, its closed and opened tops and the cards waiting inside).
//
// Template fields: "visualWidget" (UIVisualStyleSetter), "cardsContainer" (RectTransform),
// "animator" (asset key), "animatorEventsHandler" (empty: this object's), "pack" (node),
// "packGroup", "closedGroup", "openedGroup", "cardsGroup" (CanvasGroups). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorHash.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
class RectTransform;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace app {
class AnimatorEventsHandler;
}

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::App::Albums {
struct StickersPackStyleConfig;
}

namespace brevok::App::Albums::PackOpening {

class UIVisualStyleSetter;

class UIOpenStickerPackPlayer final : public platform::Component {
public:
    // The animator's trigger ids.
    struct AnimationsKeys {
        static constexpr std::uint32_t open = platform::AnimatorHash("open");
        static constexpr std::uint32_t hide = platform::AnimatorHash("hide");
    };
    // The string events of the pack's clips.
    struct AnimationEventsKeys {
        static constexpr std::string_view issue = "issue";
        static constexpr std::string_view finished = "finished";
        static constexpr std::string_view play_vibro = "play_vibro";
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::Vibrations::VibrationsController& vibrationsController);
    UIOpenStickerPackPlayer();
    ~UIOpenStickerPackPlayer() override;

    void SetStyle(const StickersPackStyleConfig& style);
    void PlayOpenAnimation();
    void PlayHideAnimation();
    // Back to the closed pack at once, its triggers cleared (a new show of the same view).
    void ResetAnimation();
    // The rect inside the pack that holds the waiting cards.
    [[nodiscard]] platform::RectTransform* CardsContainer() const { return _cardsContainer.Get(); }
    [[nodiscard]] UIVisualStyleSetter* VisualWidget() const { return _visualWidget.Get(); }
    // Null before the pack first wakes.
    [[nodiscard]] platform::Animator* PackAnimator() const { return _packAnimator.get(); }
    // What a string event of the clips does; the events handler calls it.
    void OnAnimationEvent(std::string_view name);

    platform::Event<> IssueTriggered;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BindProperties();

    platform::Ref<UIVisualStyleSetter> _visualWidget;
    platform::Ref<platform::RectTransform> _cardsContainer;
    std::string _animatorKey;
    std::unique_ptr<platform::Animator> _packAnimator;
    platform::Ref<app::AnimatorEventsHandler> _animatorEventsHandler;
    platform::Ref<platform::GameObject> _pack;
    platform::Ref<platform::CanvasGroup> _packGroup;
    platform::Ref<platform::CanvasGroup> _closedGroup;
    platform::Ref<platform::CanvasGroup> _openedGroup;
    platform::Ref<platform::CanvasGroup> _cardsGroup;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
    platform::SubscriptionId _stringReceived = 0;
};

}  // namespace brevok::App::Albums::PackOpening
