// Ends an "albums.open_stickers_pack" step (the id compared exactly) when a sticker pack has been
// opened: an empty parameter fits any pack, else the parameter must be the opened pack's id (letter
// case respected). Opening a pack while no tutorial runs changes nothing. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::App::Albums {
class AlbumsStickerPackProvider;
}

namespace brevok::App::Albums::Tutorials {

class OpenStickersPackTutorialHandler final : public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    static constexpr std::string_view TRIGGER_ID = "albums.open_stickers_pack";

    using Inject = platform::di::Inject<Dravik::Tutorials::TutorialStepSystem&, AlbumsStickerPackProvider&>;
    OpenStickersPackTutorialHandler(Dravik::Tutorials::TutorialStepSystem& tutorialStepSystem,
                                    AlbumsStickerPackProvider& stickerPackProvider)
        : _tutorialStepSystem(tutorialStepSystem), _stickerPackProvider(stickerPackProvider) {}
    OpenStickersPackTutorialHandler(const OpenStickersPackTutorialHandler&) = delete;
    OpenStickersPackTutorialHandler& operator=(const OpenStickersPackTutorialHandler&) = delete;

    // Listens to the opened packs until Dispose.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnPackOpened(const std::string& packId);

    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    AlbumsStickerPackProvider& _stickerPackProvider;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Albums::Tutorials
