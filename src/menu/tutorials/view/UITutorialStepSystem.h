// Turns the running tutorial's step events into highlight and fade requests for named UI elements,
// drives the back fade of each step, and shows the tutorial view when a tutorial starts and hides
// it when it ends (after the last step's fade requests). Tutorial buttons listen to the requests;
// a button shown in the middle of a step asks IsHighlightElementNeeded. Lives as long as its
// container; subscriptions are made in Initialize and undone in Dispose. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/tutorials/TutorialConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {

class TutorialStepSystem;
class TutorialSystem;
class UITutorialHighlightSystem;

class UITutorialStepSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    // None for an element without a parameter; the animation ids are null when the element has none.
    using ParameterView = std::optional<std::string_view>;
    using AnimationIds = const std::vector<ETutorialAnimationId>*;

    using Inject = platform::di::Inject<TutorialStepSystem&, UITutorialHighlightSystem&, TutorialSystem&>;
    UITutorialStepSystem(TutorialStepSystem& stepSystem, UITutorialHighlightSystem& highlightSystem,
                         TutorialSystem& tutorialSystem);
    UITutorialStepSystem(const UITutorialStepSystem&) = delete;
    UITutorialStepSystem& operator=(const UITutorialStepSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Whether the shown step lists the element (exact id and parameter; an empty element parameter
    // counts as none); animationIds gets that element's ids. False while no step is shown.
    [[nodiscard]] bool IsHighlightElementNeeded(std::string_view id, ParameterView parameter,
                                                AnimationIds& animationIds) const;

    platform::Event<const std::string&, ParameterView, AnimationIds> ElementHighlightRequested;
    platform::Event<const std::string&, ParameterView> ElementFadeRequested;

private:
    void OnStepStarted(const TutorialConfig::TutorialStep& step);
    void OnStepEnded(const TutorialConfig::TutorialStep& step);

    TutorialStepSystem& _stepSystem;
    UITutorialHighlightSystem& _highlightSystem;
    TutorialSystem& _tutorialSystem;
    const TutorialConfig::TutorialStep* _currentTutorialStep = nullptr;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace Dravik::Tutorials
