/*
 * A step that fills a place in the flow through the common interface but reports itself not ready
 * and leaves settings, localization and context untouched.
 */
#pragma once

#include "monetization/consent/steps/BaseStep.h"

namespace Kelvo::Steps {

// The editor's stand-in step: never ready, does nothing.
class VexmarConsentSkipForEditorStep final : public BaseStep {
public:
    using BaseStep::BaseStep;
    [[nodiscard]] std::string_view TypeName() const override { return "VexmarConsentSkipForEditorStep"; }
    [[nodiscard]] bool IsStepReadyToDo(UserConsentContext&) override { return false; }
    platform::Task<void> DoStep(UserConsentSettings&, UserConsentLocalization&,
                                UserConsentContext&) override {
        // This statement makes the body a coroutine, which gives the caller a Task to await.
        co_return;
    }
};

}  // namespace Kelvo::Steps
