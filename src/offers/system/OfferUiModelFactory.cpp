/*
 * Builds an OfferUIModel by joining an offer's config, the UI config that has the same id, and the
 * schedule's duration end. TryCreate only supplies the offer's own style and leaves the work to
 * TryCreateForStyle.
 */
#include "offers/system/OfferUiModelFactory.h"

#include <string>

#include "offers/core/OfferDefinition.h"
#include "offers/system/IOfferUIConfig.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferUIModel.h"
#include "platform/core/Log.h"

namespace brevok::OfferSystem {

bool OfferUiModelFactory::TryCreate(const OfferDefinition& definition, std::string_view sourcePlacement,
                                    OfferUIModel& model) const {
    return TryCreateForStyle(definition, definition.Config().StyleId(), sourcePlacement, model);
}

bool OfferUiModelFactory::TryCreateForStyle(const OfferDefinition& definition, std::string_view styleId,
                                            std::string_view sourcePlacement, OfferUIModel& model) const {
    const IOfferUIConfig* uiConfig = nullptr;
    // Ids are compared exactly, case included, and the first match in the injected order wins.
    for (const IOfferUIConfig* candidate : _uiConfigs) {
        if (candidate->Id() == definition.Id()) {
            uiConfig = candidate;
            break;
        }
    }
    if (uiConfig == nullptr) {
        platform::Log::Error("OfferUiModelFactory", "CreateForStyle",
                             "No UI config for offer id: " + definition.Id() + "; the offer is not shown");
        return false;
    }
    // Read once, so that the duration end and the model's first-time flag rest on the same answer.
    const bool firstTime = IsFirstTimeShown(definition);
    const OfferConfig& config = definition.Config();
    // Assigned only after a UI config was found, so on failure the caller's model keeps its old
    // content. The model holds its own copies of the strings.
    model = OfferUIModel(config.Id(), config.IapId(), uiConfig->GetPopupName(styleId),
                         uiConfig->GetOfferButton(styleId), config.ShouldConfirmOnClose(),
                         _scheduleProvider.GetDurationEndTime(definition, firstTime),
                         definition.StateMachine(), std::string(sourcePlacement), firstTime);
    return true;
}

// Counts per cycle, not per lifetime: an offer shown in an earlier cycle is a first showing again
// once its cycle flag is false.
bool OfferUiModelFactory::IsFirstTimeShown(const OfferDefinition& definition) {
    return !definition.WasShownInThisCycle();
}

}  // namespace brevok::OfferSystem
