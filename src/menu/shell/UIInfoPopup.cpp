/*
 * Runs one message from show to hide as a coroutine. Show creates a completion source that three
 * things can finish: the delay, the close button, or a cancellation from the caller, OnDisable or
 * OnDestroy. The first to arrive decides the outcome, because the Try calls have no effect on a
 * finished source. A normal finish goes on to Hide, while a cancellation leaves the coroutine at
 * its await.
 */
#include "menu/shell/UIInfoPopup.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/render/TextStyle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Text.h"

namespace brevok::Menu {

void UIInfoPopup::Register(platform::ComponentRegistry& registry,
                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIInfoPopup>(registry, "UIInfoPopup");
}

void UIInfoPopup::Awake() {
    platform::GameObject& root = GetGameObject();
    _popup = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    _closeButton = platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "panel/close"));
    _infoText = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "panel/text"));
    _mainGradient = platform::Ref<platform::Image>(platform::FindPart<platform::Image>(root, "panel"));
    _lineTop = platform::Ref<platform::Image>(platform::FindPart<platform::Image>(root, "panel/line_top"));
    _lineBottom =
        platform::Ref<platform::Image>(platform::FindPart<platform::Image>(root, "panel/line_bottom"));
    if (platform::Button* close = _closeButton.Get()) {
        _closeClicked = close->Clicked.Subscribe([this] {
            // No source exists before the first Show, so such a tap is ignored.
            if (_showCS) {
                _showCS->TrySetResult();
            }
        });
    }
}

std::string UIInfoPopup::ShownText() const {
    platform::Text* text = _infoText.Get();
    return text != nullptr ? text->DisplayedText() : std::string();
}

platform::Task<void> UIInfoPopup::Show(std::string text, float duration, InfoPopupStyle style,
                                       platform::CancellationToken token) {
    // A popup spawns hidden and inactive: waking it finds its parts first.
    GetGameObject().SetActive(true);
    _showCS.emplace();
    // This copy shares its state with _showCS, so the tap handler and OnDisable finish the same
    // task that is awaited below.
    platform::TaskCompletionSource<void> shown = *_showCS;
    // Joins the component's lifetime with the caller's token, so either one ends both the delay
    // and the show.
    _linkedCTS = platform::CancellationTokenSource::CreateLinkedTokenSource({_lifetime.Token(), token});
    platform::CancellationToken linked = _linkedCTS.Token();

    if (platform::Text* label = _infoText.Get()) {
        label->SetText(std::move(text));
    }
    SetupStyle(style);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
    auto delayedHide = [](platform::TaskCompletionSource<void> done, float seconds,
                          platform::CancellationToken cancel) -> platform::Task<void> {
        // When cancelled, the delay throws, so the line after it is not reached and the show is
        // not reported as finished normally.
        co_await platform::Delay(seconds, platform::DelayType::Scaled, cancel);
        done.TrySetResult();
    };
    delayedHide(shown, duration, linked).Forget();
    // Held in a local so that the registration lasts as long as the coroutine waits.
    platform::CancellationRegistration cancelShow =
        linked.Register([shown]() mutable { shown.TrySetCanceled(); });

    // Throws when the source was cancelled, which skips Hide.
    co_await shown.Task();
    Hide();
}

void UIInfoPopup::Hide() {
    // Stops a delay that is still running. With a duration of 3 seconds and a tap after 1, the
    // remaining 2 seconds are dropped; the cancel callback also fires, but the source already has
    // its result.
    _linkedCTS.Cancel();
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
}

void UIInfoPopup::SetupStyle(const InfoPopupStyle& style) {
    if (platform::Text* label = _infoText.Get()) {
        label->SetColor(style.TextColor());
        // The style is copied, changed and set back, so its other settings keep their values.
        platform::TextStyle textStyle = label->Style();
        textStyle.outlineColor = style.TextFontMaterialOutline();
        label->SetStyle(textStyle);
    }
    if (platform::Image* main = _mainGradient.Get()) {
        main->SetColor(style.MainGradient());
    }
    for (auto* line : {_lineTop.Get(), _lineBottom.Get()}) {
        if (line != nullptr) {
            line->SetColor(style.LineGradient());
        }
    }
}

void UIInfoPopup::OnDisable() {
    // After a normal finish this changes nothing; it matters when the popup is switched off in the
    // middle of a show.
    if (_showCS) {
        _showCS->TrySetCanceled();
    }
}

void UIInfoPopup::OnDestroy() {
    if (platform::Button* close = _closeButton.Get()) {
        close->Clicked.Unsubscribe(_closeClicked);
    }
    _lifetime.Cancel();
}

}  // namespace brevok::Menu
