// The deal of the unpack stage: the cards wait stacked in the pack, then fly one after another into
// a centred grid of the reveal container, the top card of the stack to the first slot. Each landing
// plays "album_cards_place" and puts the landed card below those still stacked; once all have
// landed they move under the reveal container where they stand.
//
// PlayFlyAsync runs on a source linked to this player's lifetime and the caller's token; a
// cancellation, this player's destruction or a card's destruction ends it with
// OperationCanceledError, the running flight killed where it stands. The frames of the deal
// allocate nothing: each flight is one tween of the card, waited for in place.
//
// Template fields: "revealContainer" (RectTransform), "startDelay", "stepDelay" (unused: the cards
// go one after another), "columns" (at least 1), "spacing", "flyDuration", "flyTargetScale",
// "flyMoveEase", "flyScaleEase".
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "albums/pack_opening/cards/CardAnimationSettings.h"
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::PackOpening {

class UICardsFlyPlayer final : public platform::Component {
public:
    struct AnimationSettings {
        float StartDelay = 0.2f;
        float StepDelay = 0.05f;
        int Columns = 3;
        glm::vec2 Spacing{180.0f, 220.0f};
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] AnimationSettings Settings() const { return {_startDelay, _stepDelay, _columns, _spacing}; }
    [[nodiscard]] CardFlyAnimationSettings FlySettings() const {
        return {_flyDuration, _flyTargetScale, _flyMoveEase, _flyScaleEase};
    }
    [[nodiscard]] platform::RectTransform* RevealContainer() const { return _revealContainer.Get(); }

    // Each card, in index order, becomes a child of container (its world position not kept) at
    // spawnPosition + i * spawnOffset with uniform scale spawnScale, so later cards lie on top.
    static void PrepareCardsForFly(const CardList& cards, platform::RectTransform& container,
                                   glm::vec2 spawnPosition, glm::vec2 spawnOffset, float spawnScale);
    void PrepareFlyStartState(const CardList& cards, platform::RectTransform& container,
                              glm::vec2 spawnPosition, glm::vec2 spawnOffset, float spawnScale);
    // Waits StartDelay, then deals the cards from the last to the first (see above). The cards must
    // have been made by the caller, who keeps them alive or lets their destruction cancel the deal.
    platform::Task<void> PlayFlyAsync(CardList cards, platform::CancellationToken token = {});

    // The grid slots of count cards: rows of columns (the last row may be shorter), every row
    // centred, the grid centred on the origin, first row on top. Columns below 1 count as 1.
    [[nodiscard]] static std::vector<glm::vec2> BuildTargetPositions(int count, int columns,
                                                                     glm::vec2 spacing);
    static void BuildTargetPositions(int count, int columns, glm::vec2 spacing,
                                     std::vector<glm::vec2>& slots);

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::RectTransform> _revealContainer;
    float _startDelay = AnimationSettings{}.StartDelay;
    float _stepDelay = AnimationSettings{}.StepDelay;
    int _columns = AnimationSettings{}.Columns;
    glm::vec2 _spacing = AnimationSettings{}.Spacing;
    float _flyDuration = CardFlyAnimationSettings{}.Duration;
    float _flyTargetScale = CardFlyAnimationSettings{}.TargetScale;
    platform::Ease _flyMoveEase = CardFlyAnimationSettings{}.MoveEase;
    platform::Ease _flyScaleEase = CardFlyAnimationSettings{}.ScaleEase;
    // Reused by every deal.
    std::vector<glm::vec2> _slots;
    std::vector<platform::Ref<UIStickerPackRewardCardItem>> _cards;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace brevok::App::Albums::PackOpening
