// The star badges of the duplicates stage: spawns one badge per duplicate from the badge template
// under the stars container, keeps the popped-up badges until the finale, then flies them off one
// after another into a target rectangle, destroying each on arrival.
//
// The prepared list holds weak references: a badge destroyed elsewhere, before or during its
// flight, simply drops out while the others fly on. Flights are cancelled by the token given or by
// this component's destruction; cancelled flights leave their badges for ClearPreparedStars. Template fields:
// "starsContainer", "starItemTemplate" (template key of a UIDuplicateStarItem), "startDelay", "duration"
// (seconds), "ease".
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class GameObject;
class RectTransform;
class UiSystem;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::PackOpening {

class UIDuplicateStarItem;

class UIDuplicateStarsFlyPlayer final : public platform::Component {
public:
    struct AnimationSettings {
        // Wait of each badge before its flight.
        float StartDelay = 0.04f;
        float Duration = 0.35f;
        // Ease of the flight's second leg.
        platform::Ease Ease = platform::Ease::InOutSine;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::UiSystem& ui);

    [[nodiscard]] const AnimationSettings& Settings() const { return _animationSettings; }
    // The badges waiting for the finale, in card order; dead entries are badges destroyed since.
    [[nodiscard]] const std::vector<platform::Ref<UIDuplicateStarItem>>& PreparedStars() const {
        return _preparedStars;
    }

    // A new badge reading "+starsCount" at startWorldPosition, once it has popped up. A badge whose
    // pop-up is cancelled or fails is destroyed before the error passes on; a template that makes
    // no badge throws std::runtime_error.
    platform::Task<UIDuplicateStarItem*> SpawnAndAppearAsync(int starsCount, glm::vec2 startWorldPosition,
                                                             platform::CancellationToken token);
    // Flies every prepared badge to target, the one at index i after i * stepDelay, calling
    // onStarArrived after each arrival, then empties the list. Throws OperationCanceledError when
    // cancelled; the badges not yet arrived stay prepared.
    platform::Task<void> PlayPreparedStarsFlyAsync(platform::RectTransform& target, float stepDelay,
                                                   std::function<void()> onStarArrived,
                                                   platform::CancellationToken token);
    // Spawns, pops up, flies and destroys one badge.
    platform::Task<void> PlayAsync(int starsCount, glm::vec2 startWorldPosition,
                                   platform::RectTransform& target, platform::CancellationToken token);
    // Flies the badge to the target's world position and destroys it on arrival.
    platform::Task<void> FlyAndDisposeAsync(UIDuplicateStarItem& badge, platform::RectTransform& target,
                                            platform::CancellationToken token);
    // Destroys every prepared badge still there and empties the list.
    void ClearPreparedStars();
    // ClearPreparedStars, then keeps badges in the order given (null entries are skipped).
    void ReplacePreparedStars(std::span<UIDuplicateStarItem* const> badges);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task<void> FlyOneAsync(platform::Ref<UIDuplicateStarItem> badge,
                                     platform::Ref<platform::RectTransform> target, float startDelay,
                                     std::function<void()> onStarArrived, platform::CancellationToken token);

    platform::Ref<platform::GameObject> _starsContainer;
    std::string _starItemTemplate;
    // Template values; Awake turns them into _animationSettings.
    float _startDelay = AnimationSettings{}.StartDelay;
    float _duration = AnimationSettings{}.Duration;
    std::string _easeName = "InOutSine";
    AnimationSettings _animationSettings;
    std::vector<platform::Ref<UIDuplicateStarItem>> _preparedStars;
    platform::UiSystem* _ui = nullptr;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::PackOpening
