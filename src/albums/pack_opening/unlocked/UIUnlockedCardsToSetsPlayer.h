// The flight of the new stickers' stage: the lined-up cards take off StepDelay apart and fly along
// an arc into the set cards of their sets on the album screen. As each card lands, its sticker is
// marked unlocked in the album record given, and the set card and the album progress bar count up
// from that record; the card is then hidden.
//
// The routes run side by side on the one record, each changing only its own sticker's flag, so every
// arrival adds to what the later ones show. Template fields: "startDelay", "stepDelay",
// "albumProgressDuration" (seconds), "albumProgressEase", and the flight's "flyDelayBeforeMove",
// "flyMoveDuration", "flyArcHeight", "flyPhaseToMiddle", "flyToMiddleEase", "flyMoveEase",
// "flyHideStartProgress", "flyHideDuration", "flyHideEase".
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "albums/pack_opening/cards/CardAnimationSettings.h"
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::App::Albums {
class AlbumRuntimeData;
}

namespace brevok::App::Albums::UI {
class UIAlbumProgressWidget;
class UIAlbumSetsCollectionWidget;
class UIStickersSetCardItem;
}  // namespace brevok::App::Albums::UI

namespace brevok::App::Albums::PackOpening {

class UIUnlockedCardsToSetsPlayer final : public platform::Component {
public:
    struct AnimationSettings {
        float StartDelay = 0.025f;
        // Start delay added per card.
        float StepDelay = 0.05f;
        float AlbumProgressDuration = 0.25f;
        platform::Ease AlbumProgressEase = platform::Ease::OutSine;
    };

    // One card's flight: the card, the set card it lands in and its delay before take-off.
    struct CardRouteData {
        platform::Ref<UIStickerPackRewardCardItem> Card;
        platform::Ref<UI::UIStickersSetCardItem> SetCard;
        float StartDelay = 0.0f;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] const AnimationSettings& Settings() const { return _animationSettings; }
    [[nodiscard]] const CardFlyToSetAnimationSettings& FlyToSetSettings() const {
        return _flyToSetAnimationSettings;
    }

    // After StartDelay, flies card i into its set card after i * StepDelay; ends when every card has
    // landed. Throws std::logic_error when the sets widget shows no card for a card's set, the album
    // record's error when the record lacks a card's set, and OperationCanceledError when cancelled.
    // animatedData and the widgets must outlive the task.
    platform::Task<void> PlayAsync(CardList cards, UI::UIAlbumSetsCollectionWidget& setsCollectionWidget,
                                   UI::UIAlbumProgressWidget& albumProgressWidget,
                                   AlbumRuntimeData& animatedData, platform::CancellationToken token);

protected:
    void Awake() override;

private:
    using SetCardsById = std::unordered_map<std::string, platform::Ref<UI::UIStickersSetCardItem>>;

    // The set card of each card's set, looked up once per set in card order.
    [[nodiscard]] static SetCardsById BuildSetCardsById(
        const CardList& cards, const UI::UIAlbumSetsCollectionWidget* setsCollectionWidget);
    static platform::Task<void> PlayRouteAsync(CardRouteData route,
                                               platform::Ref<UI::UIAlbumProgressWidget> progressWidget,
                                               AlbumRuntimeData& animatedData, AnimationSettings settings,
                                               CardFlyToSetAnimationSettings flySettings,
                                               platform::CancellationToken token);

    // Template values; Awake turns them into the settings records.
    float _startDelay = AnimationSettings{}.StartDelay;
    float _stepDelay = AnimationSettings{}.StepDelay;
    float _albumProgressDuration = AnimationSettings{}.AlbumProgressDuration;
    std::string _albumProgressEaseName = "OutSine";
    float _flyDelayBeforeMove = 0.04f;
    float _flyMoveDuration = 0.42f;
    float _flyArcHeight = 140.0f;
    float _flyPhaseToMiddle = 0.45f;
    std::string _flyToMiddleEaseName = "OutQuad";
    std::string _flyMoveEaseName = "InOutSine";
    float _flyHideStartProgress = 0.92f;
    float _flyHideDuration = 0.08f;
    std::string _flyHideEaseName = "InSine";
    AnimationSettings _animationSettings;
    CardFlyToSetAnimationSettings _flyToSetAnimationSettings;
};

}  // namespace brevok::App::Albums::PackOpening
