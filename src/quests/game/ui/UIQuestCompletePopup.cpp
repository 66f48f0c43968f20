/*
 * Wraps a popup's lifetime in an awaitable Show. Each Show creates a completion source, which is
 * then settled in one of several ways: the popup starts hiding, the token is canceled, another
 * Show replaces it, or the component is destroyed. The close button only hides the popup, and the
 * HideStarted event does the rest.
 */
#include "quests/game/ui/UIQuestCompletePopup.h"

#include "platform/async/CancellationRegistration.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "quests/library/model/QuestDataExtractor.h"
#include "quests/library/panel/UIQuestItem.h"

namespace brevok::Quests::UI {

void UIQuestCompletePopup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIQuestCompletePopup>("UIQuestCompletePopup")
        .Field("popup", &UIQuestCompletePopup::_popup)
        .Field("questItem", &UIQuestCompletePopup::_questItem)
        .Field("closeButton", &UIQuestCompletePopup::_closeButton);
}

void UIQuestCompletePopup::Awake() {
    if (platform::Popup* popup = _popup.Get()) {
        _hideStarted = popup->HideStarted.Subscribe([this] {
            // The popup can hide before any Show was called, when there is no source to complete.
            if (_showCompletionSource.has_value()) {
                _showCompletionSource->TrySetResult();
            }
        });
    }
}

void UIQuestCompletePopup::OnEnable() {
    if (platform::Button* button = _closeButton.Get()) {
        _closeClicked = button->Clicked.Subscribe([this] { Hide(); });
    }
}

void UIQuestCompletePopup::OnDisable() {
    // Paired with OnEnable, so switching the popup off and on does not stack up click handlers,
    // which would call Hide several times per click.
    if (platform::Button* button = _closeButton.Get()) {
        button->Clicked.Unsubscribe(_closeClicked);
    }
    _closeClicked = 0;
}

void UIQuestCompletePopup::OnDestroy() {
    if (platform::Popup* popup = _popup.Get()) {
        popup->HideStarted.Unsubscribe(_hideStarted);
    }
    if (_showCompletionSource.has_value()) {
        // Canceling releases a caller still awaiting Show, which would otherwise wait for a hide
        // that can no longer be reported.
        _showCompletionSource->TrySetCanceled();
        _showCompletionSource.reset();
    }
}

void UIQuestCompletePopup::Hide() {
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
}

platform::Task<void> UIQuestCompletePopup::Show(Dravik::Quests::QuestWrapper& quest,
                                                platform::CancellationToken token) {
    // A source left from an earlier Show is canceled before it is replaced, so its caller is not
    // left waiting.
    if (_showCompletionSource.has_value()) {
        _showCompletionSource->TrySetCanceled();
    }
    _showCompletionSource.emplace();
    // The coroutine and the cancel callback use their own copies, so OnDestroy can reset the
    // member while Show is waiting.
    platform::TaskCompletionSource<void> source = *_showCompletionSource;
    if (Dravik::Quests::UIQuestItem* item = _questItem.Get()) {
        item->UpdateContent(Dravik::Quests::QuestDataExtractor::Extract(quest), {});
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
    // Held in a named local so that it lives across the await; a temporary would be destroyed at
    // the end of this statement.
    platform::CancellationRegistration registration =
        token.Register([source]() mutable { source.TrySetCanceled(); });
    // The popup may be gone when this resumes: nothing of it is touched after the await.
    co_await source.Task();
}

}  // namespace brevok::Quests::UI
