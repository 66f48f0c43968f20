/*
 * Spawns a new popup for each message, resolves its style and waits for the popup's own show task.
 * The overload without a duration only fills in the config's default and forwards to the other,
 * which is the coroutine.
 */
#include "menu/shell/InfoPopupService.h"

#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIInfoPopup.h"
#include "platform/core/Log.h"

namespace brevok::Menu {

platform::Task<void> InfoPopupService::Show(std::string text, EInfoPopupStyleId styleId,
                                            platform::CancellationToken token) {
    return Show(std::move(text), _styles.DefaultShowDuration(), styleId, std::move(token));
}

// text and token are taken by value so that they live in the coroutine's frame while it is
// suspended; references could outlive the caller's objects.
platform::Task<void> InfoPopupService::Show(std::string text, float duration, EInfoPopupStyleId styleId,
                                            platform::CancellationToken token) {
    UIInfoPopup* popup = _spawner.SpawnPopup<UIInfoPopup>(UIInfoPopup::POPUP_NAME, false);
    if (popup == nullptr) {
        platform::Log::Error("InfoPopupService", "Show", "the info popup could not be made");
        // The task completes normally here, so an awaiting caller sees no exception and cannot
        // tell this from a popup that was shown.
        co_return;
    }
    auto show = [popup](std::string shown, float seconds, InfoPopupStyle style,
                        platform::CancellationToken cancel) {
        return popup->Show(std::move(shown), seconds, style, std::move(cancel));
    };
    co_await show(std::move(text), duration, _styles.GetStyle(styleId), std::move(token));
}

}  // namespace brevok::Menu
