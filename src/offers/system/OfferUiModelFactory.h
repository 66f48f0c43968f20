// Makes the model an offer's popup and menu button show: its templates from the UI config of its
// id, its duration end from the schedule (counted from now when the popup opens first in a cycle).
// An offer without a UI config of its id gets no model: that is logged and the caller skips it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class IOfferUIConfig;
class OfferDefinition;
class OfferScheduleProvider;
class OfferUIModel;

class OfferUiModelFactory {
public:
    using Inject = platform::di::Inject<std::vector<IOfferUIConfig*>, OfferScheduleProvider&>;
    OfferUiModelFactory(std::vector<IOfferUIConfig*> uiConfigs, OfferScheduleProvider& scheduleProvider)
        : _uiConfigs(std::move(uiConfigs)), _scheduleProvider(scheduleProvider) {}
    OfferUiModelFactory(const OfferUiModelFactory&) = delete;
    OfferUiModelFactory& operator=(const OfferUiModelFactory&) = delete;

    // The model in the offer's own style; false (logged) without a UI config of the offer's id.
    bool TryCreate(const OfferDefinition& definition, std::string_view sourcePlacement,
                   OfferUIModel& model) const;
    // The same in the given style (an unknown style falls back as the UI config decides).
    bool TryCreateForStyle(const OfferDefinition& definition, std::string_view styleId,
                           std::string_view sourcePlacement, OfferUIModel& model) const;
    // Not yet shown in its current cycle.
    [[nodiscard]] static bool IsFirstTimeShown(const OfferDefinition& definition);

private:
    std::vector<IOfferUIConfig*> _uiConfigs;
    OfferScheduleProvider& _scheduleProvider;
};

}  // namespace brevok::OfferSystem
