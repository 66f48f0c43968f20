/*
 * Ties the sticker pack provider's PackOpened event to the tutorial step system. Initialize
 * subscribes, and from then on each opened pack makes one TryProceed attempt, with the event's
 * second string ignored. The callback captures this, so Dispose has to drop the subscription
 * before the handler goes away.
 */
#include "albums/ui/tutorial/OpenStickersPackTutorialHandler.h"

#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"

namespace brevok::App::Albums::Tutorials {

void OpenStickersPackTutorialHandler::Initialize() {
    _subscriptions.Add(_stickerPackProvider.PackOpened,
                       [this](const std::string& packId, const std::string&) { OnPackOpened(packId); });
}

void OpenStickersPackTutorialHandler::OnPackOpened(const std::string& packId) {
    ::brevok::App::Tutorials::TutorialStepEndTrigger::TryProceed(
        _tutorialStepSystem, TRIGGER_ID, ::brevok::App::Tutorials::ETriggerIdMatch::Exact,
        [&packId](std::string_view parameter) { return parameter.empty() || parameter == packId; });
}

}  // namespace brevok::App::Albums::Tutorials
