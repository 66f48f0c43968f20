// The loading scene's view component: sits on the root of the loading template beside its View and
// drives the "track/bar" part's ProgressIndicator and the "label" part's text, which shows the
// displayed value as a whole percentage ("{0}%", rounded down); the "phase" text names the phase.
// The parts are found when the component wakes; a missing part is logged and the view works
// without it.
#pragma once

#include <string>

#include "app/loading/ILoadingView.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ProgressIndicator;
class Text;
class View;
}  // namespace platform

namespace project::Loading {

class UISceneLoadingView final : public platform::Component, public ILoadingView {
public:
    UISceneLoadingView() = default;

    // Finds the View and the named parts; Awake does it when it has not been done.
    void FindParts();
    void Show() override;
    void Hide() override;
    [[nodiscard]] bool IsVisible() const;
    [[nodiscard]] bool IsHidden() const override;
    void ChangeProgress(float progress, bool immediately) override;
    void StopProgress() override;
    [[nodiscard]] bool IsProgressPlaying() const override;
    // The text of the optional "phase" part.
    void SetPhaseText(std::string text);
    // The value the indicator shows now.
    [[nodiscard]] float DisplayedProgress() const;
    // The label's text for a displayed value.
    [[nodiscard]] static std::string ProgressText(float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::View> _view;
    platform::Ref<platform::ProgressIndicator> _progressor;
    platform::Ref<platform::Text> _progressText;
    platform::Ref<platform::Text> _phaseText;
    platform::SubscriptionId _valueSubscription = 0;
};

}  // namespace project::Loading
