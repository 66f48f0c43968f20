// The stage that shows what an opened pack's duplicates are worth (the stars were paid when the
// pack was opened; nothing here changes saved data). Its preparation turns each duplicate card, one
// after another, into a star badge with the stars it paid: the card swells, shrinks to nothing and
// is hidden while the badge pops up in its place. Its finale flies the badges into the album
// screen's stars-store button, which gives a small feedback for each one.
//
// One play source, linked to this component's lifetime and the caller's token, runs from the
// preparation to the end of the finale. A cancellation ends either call quietly after its cleanup
// (badges destroyed, stage hidden); other errors pass on after the same cleanup. The stage never
// destroys cards.
//
// Template fields: "uiContainer" (a node with a View), "starsFlyPlayer" (UIDuplicateStarsFlyPlayer),
// "cardsContainer" (RectTransform), "stepDelay", "scaleUpMultiplier", "scaleUpDuration",
// "scaleDownDuration" (seconds), "scaleUpEase", "scaleDownEase" (ease names).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class RectTransform;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::UI {
class UIOpenStarsStoreWidget;
}

namespace brevok::App::Albums::PackOpening {

class UIDuplicateStarItem;
class UIDuplicateStarsFlyPlayer;

class UIConvertDuplicatesPlayer final : public platform::Component {
public:
    struct AnimationSettings {
        // Extra start delay per card, and per badge in the finale.
        float StepDelay = 0.03f;
        float ScaleUpMultiplier = 1.15f;
        float ScaleUpDuration = 0.09f;
        float ScaleDownDuration = 0.12f;
        platform::Ease ScaleUpEase = platform::Ease::OutBack;
        platform::Ease ScaleDownEase = platform::Ease::InBack;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] const AnimationSettings& Settings() const { return _animationSettings; }
    // True from a preparation until its finale (or a cancellation) has ended.
    [[nodiscard]] bool HasPlaySource() const { return _playCts.has_value(); }

    // Shows the stage and turns every card into its badge, the card at index i after i * StepDelay;
    // ends when all badges have popped up (null cards are skipped). The cards must outlive the task.
    platform::Task<void> PrepareDuplicatesAsync(const CardList& cards, platform::CancellationToken token);
    // Flies the prepared badges into the widget's FXTargetPoint, StepDelay apart, then hides the
    // stage. With nothing prepared it hides the stage at once. The widget must outlive the task.
    platform::Task<void> PlayPreparedStarsFlyAsync(UI::UIOpenStarsStoreWidget& openStarsStoreWidget,
                                                   platform::CancellationToken token);
    // Destroys the prepared badges, cancels the play and hides the stage at once.
    void InstantHide();

    // Moves each card under the cards container where it stands.
    void MoveCardsIntoContainer(const CardList& cards);
    // Cancels, disposes and forgets the play source.
    void StopAndDisposePlayCts();
    // The card's swell-and-shrink with this stage's settings.
    platform::Task<void> PlayDuplicateConvertAnimationAsync(UIStickerPackRewardCardItem& card,
                                                            platform::CancellationToken token);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task<void> RunPreparationAsync(CardList cards, std::uint64_t run,
                                             platform::CancellationToken token);
    platform::Task<UIDuplicateStarItem*> PrepareDuplicateFlowAsync(UIStickerPackRewardCardItem& card,
                                                                   float startDelay,
                                                                   platform::CancellationToken token);
    platform::Task<void> RunStarsFlyAsync(UI::UIOpenStarsStoreWidget& openStarsStoreWidget, std::uint64_t run,
                                          platform::CancellationToken token);
    // Destroys the badges, hides the stage (animated) and drops the play source, when run is still
    // the current one.
    void CleanUp(std::uint64_t run);
    [[nodiscard]] platform::CancellationToken BeginPlaySource(platform::CancellationToken token);

    platform::Ref<platform::View> _uiContainer;
    platform::Ref<UIDuplicateStarsFlyPlayer> _starsFlyPlayer;
    platform::Ref<platform::RectTransform> _cardsContainer;
    // Template values; Awake turns them into _animationSettings.
    float _stepDelay = AnimationSettings{}.StepDelay;
    float _scaleUpMultiplier = AnimationSettings{}.ScaleUpMultiplier;
    float _scaleUpDuration = AnimationSettings{}.ScaleUpDuration;
    float _scaleDownDuration = AnimationSettings{}.ScaleDownDuration;
    std::string _scaleUpEaseName = "OutBack";
    std::string _scaleDownEaseName = "InBack";
    AnimationSettings _animationSettings;
    std::optional<platform::CancellationTokenSource> _playCts;
    // Moves on with every new play source and InstantHide, so a call that ends late cleans up only
    // what is still its own.
    std::uint64_t _playRun = 0;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::PackOpening
