// The developer panel's "Offers" page: every offer's state, counters and its trackers' lines,
// and the three eligibility switches. Bound as a page; made only with the panel.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"

namespace brevok::OfferSystem {

class OfferDefinitionsCollection;
class OfferEligibilityService;

class OffersDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "Offers";
    static constexpr const char* Title = "Offers";
    static constexpr const char* IgnoreBoughtToggle = "Ignore bought state";
    static constexpr const char* IgnoreFlashToggle = "Ignore flash offer state";
    static constexpr const char* IgnoreRepeatToggle = "Ignore repeat type";

    using Inject = platform::di::Inject<platform::DevToolController*, OfferDefinitionsCollection&,
                                        OfferEligibilityService&>;
    OffersDevTool(platform::DevToolController* controller, OfferDefinitionsCollection& definitions,
                  OfferEligibilityService& eligibility);

    // The page's body; public so a test can draw it without a panel.
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    OfferDefinitionsCollection& _definitions;
    OfferEligibilityService& _eligibility;
};

}  // namespace brevok::OfferSystem
