/*
 * Passes the loading flow's calls on to the template's widgets, looking each one up through its
 * Ref at the time of use. A missing widget turns its calls into no-ops, and the queries then
 * answer so that the launcher's waits still end. The percentage label is not written by
 * ChangeProgress: it follows the indicator's ValueChanged event while the component is enabled, so
 * it shows the animated value and not the target.
 */
#include "app/loading/UISceneLoadingView.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"

namespace project::Loading {

void UISceneLoadingView::Awake() {
    // FindParts may have been called earlier; only the View is tested, so a template without one
    // is searched again.
    if (_view.Get() == nullptr) {
        FindParts();
    }
}

void UISceneLoadingView::FindParts() {
    platform::GameObject& root = GetGameObject();
    _view = platform::Ref<platform::View>(root.GetComponent<platform::View>());
    _progressor = platform::Ref<platform::ProgressIndicator>(
        platform::FindPart<platform::ProgressIndicator>(root, "track/bar"));
    _progressText = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "label"));
    _phaseText = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(root, "phase"));
    // The phase text is left out of the check because it is optional.
    if (_view.Get() == nullptr || _progressor.Get() == nullptr || _progressText.Get() == nullptr) {
        platform::Log::Error("UISceneLoadingView", "Awake",
                             "the loading template lacks its View, track/bar or label");
    }
}

// The indicator must have been found by now, or nothing is subscribed and the label keeps its
// text. The handler captures this component, so OnDisable has to remove it.
void UISceneLoadingView::OnEnable() {
    if (platform::ProgressIndicator* progressor = _progressor.Get()) {
        _valueSubscription = progressor->ValueChanged.Subscribe([this](float value) {
            if (platform::Text* text = _progressText.Get()) {
                text->SetText(ProgressText(value));
            }
        });
    }
}

void UISceneLoadingView::OnDisable() {
    if (platform::ProgressIndicator* progressor = _progressor.Get()) {
        // Unsubscribed before the stop, so nothing the indicator raises from here on reaches the
        // label.
        progressor->ValueChanged.Unsubscribe(_valueSubscription);
        progressor->Stop();
    }
    _valueSubscription = 0;
}

void UISceneLoadingView::SetPhaseText(std::string text) {
    if (platform::Text* phase = _phaseText.Get()) {
        phase->SetText(std::move(text));
    }
}

float UISceneLoadingView::DisplayedProgress() const {
    const platform::ProgressIndicator* progressor = _progressor.Get();
    return progressor == nullptr ? 0.0f : progressor->Value();
}

void UISceneLoadingView::Show() {
    if (platform::View* view = _view.Get()) {
        view->Show();
    }
}

void UISceneLoadingView::Hide() {
    if (platform::View* view = _view.Get()) {
        view->Hide();
    }
}

bool UISceneLoadingView::IsVisible() const {
    const platform::View* view = _view.Get();
    return view != nullptr && view->IsVisible();
}

bool UISceneLoadingView::IsHidden() const {
    const platform::View* view = _view.Get();
    // A missing view counts as hidden, so the launcher's wait after Hide ends instead of polling
    // forever. IsVisible answers false in that case.
    return view == nullptr || view->IsHidden();
}

void UISceneLoadingView::ChangeProgress(float progress, bool immediately) {
    platform::ProgressIndicator* progressor = _progressor.Get();
    if (progressor == nullptr) {
        return;
    }
    if (immediately) {
        // Ends a running animation first, so that it cannot move the bar away from the value set
        // next.
        progressor->Stop();
        progressor->SetValue(progress);
    } else {
        progressor->Play(progress);
    }
}

void UISceneLoadingView::StopProgress() {
    if (platform::ProgressIndicator* progressor = _progressor.Get()) {
        progressor->Stop();
    }
}

bool UISceneLoadingView::IsProgressPlaying() const {
    const platform::ProgressIndicator* progressor = _progressor.Get();
    // Without an indicator nothing is playing, and the launcher goes straight on to hiding the
    // view.
    return progressor != nullptr && progressor->IsPlaying();
}

std::string UISceneLoadingView::ProgressText(float value) {
    // Rounding down keeps "100%" for a full bar: 0.999 gives "99%". The value is not clamped, so
    // 1.2 would read "120%".
    return std::to_string(static_cast<int>(std::floor(value * 100.0f))) + "%";
}

}  // namespace project::Loading
