// Stamps the purchase time, then completes the cycle.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::OfferSystem {

class OfferSystemPurchasedState final : public BaseOfferSystemState {
public:
    using Inject = platform::di::Inject<Dravik::AppInfo::IDateTimeProvider&>;
    explicit OfferSystemPurchasedState(Dravik::AppInfo::IDateTimeProvider& dateTimeProvider)
        : _dateTimeProvider(dateTimeProvider) {}

    [[nodiscard]] std::string_view GetStateId() const override { return "purchased"; }
    platform::Task<void> ProcessState() override;

private:
    Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
};

}  // namespace brevok::OfferSystem
