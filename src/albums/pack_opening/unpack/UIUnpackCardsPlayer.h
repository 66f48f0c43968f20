// The first stage of the pack presentation. Show puts the pack's cards, face down, into the closed
// pack drawn in its style, shows the unpack view ("lootbox") with the tap-to-unpack gate and waits.
// A tap opens the pack ("album_pack_open"); when its opening marks the moment, the cards are dealt
// into the grid, the pack hides and the cards flip one by one; then the tap-to-continue area shows,
// and a tap on it (or the back action) hides the unpack view, which ends the show.
//
// Show's task completes when the unpack view starts hiding, and fails with OperationCanceledError
// when its token is cancelled, a new Show replaces it, InstantHide resets it or this player is
// destroyed. The deal and the flips run on this player's own lifetime, not on the show's token, and
// their failures are not reported to the show. The cards belong to the caller.
//
// Template fields: "uiContainer" (the unpack view's node, with a View), "openPackPlayer",
// "cardsFlyController", "cardsRevealController", "spawnPosition", "spawnOffset", "spawnScale",
// "tapToUnpackWidget", "tapToContinueWidget".
#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
class AlbumStickersPackStyleProvider;
}

namespace brevok::App::Albums::PackOpening {

class UICardsFlyPlayer;
class UICardsRevealPlayer;
class UIOpenStickerPackPlayer;
class UITapToContinueWidget;
class UITapToUnpackWidget;

class UIUnpackCardsPlayer final : public platform::Component {
public:
    struct AnimationSettings {
        glm::vec2 SpawnPosition{0.0f, 180.0f};
        glm::vec2 SpawnOffset{0.0f, -10.0f};
        float SpawnScale = 2.0f;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(AlbumStickersPackStyleProvider& stickersPackStyleProvider);

    [[nodiscard]] AnimationSettings Settings() const { return {_spawnPosition, _spawnOffset, _spawnScale}; }
    [[nodiscard]] bool IsShowWaiting() const { return _hideStartedTcs.has_value(); }

    // See above; the cards must stay alive for the show or be destroyed (which stops the deal).
    platform::Task<void> Show(std::string packId, CardList cards, platform::CancellationToken token = {});
    // Cancels the waiting show, forgets it and hides the unpack view at once.
    void InstantHide();
    // The deal and the flips, then the tap-to-continue area; started by the pack's opening.
    platform::Task<void> PlayRevealAsync();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpenTriggered();
    void OnHideStarted();
    void CancelWaitingShow();

    platform::Ref<platform::View> _uiContainer;
    platform::Ref<UIOpenStickerPackPlayer> _openPackPlayer;
    platform::Ref<UICardsFlyPlayer> _cardsFlyController;
    platform::Ref<UICardsRevealPlayer> _cardsRevealController;
    glm::vec2 _spawnPosition = AnimationSettings{}.SpawnPosition;
    glm::vec2 _spawnOffset = AnimationSettings{}.SpawnOffset;
    float _spawnScale = AnimationSettings{}.SpawnScale;
    platform::Ref<UITapToUnpackWidget> _tapToUnpackWidget;
    platform::Ref<UITapToContinueWidget> _tapToContinueWidget;
    AlbumStickersPackStyleProvider* _stickersPackStyleProvider = nullptr;
    std::optional<platform::TaskCompletionSource<void>> _hideStartedTcs;
    CardList _cards;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionId _openTriggered = 0;
    platform::SubscriptionId _issueTriggered = 0;
    platform::SubscriptionId _hideStarted = 0;
};

}  // namespace brevok::App::Albums::PackOpening
