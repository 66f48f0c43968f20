// Sends the "offer" event to the regional analytics and the cloud (mask 12) with the common
// parameters: the full record for an offer popup's show, buy click and purchase, and the short
// action record (TrackOfferAction) for offer-like screens of other features.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}
namespace Quenby::Purchases {
struct ProductData;
}

namespace brevok::OfferSystem {

class OfferConfig;
class OfferDefinition;
class OfferUIModel;

class OfferSystemAnalytics {
public:
    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&, Dravik::AppInfo::IDateTimeProvider&>;
    OfferSystemAnalytics(Dravik::Analytics::Analytic& analytic,
                         Dravik::AppInfo::IDateTimeProvider& dateTimeProvider)
        : _analytic(analytic), _dateTimeProvider(dateTimeProvider) {}
    OfferSystemAnalytics(const OfferSystemAnalytics&) = delete;
    OfferSystemAnalytics& operator=(const OfferSystemAnalytics&) = delete;

    // The short record: every text passed through unchanged.
    void TrackOfferAction(std::string_view offerId, std::string_view offerType, std::string_view placement,
                          std::string_view action);
    void TrackOfferShow(const OfferDefinition& definition, const OfferUIModel& model,
                        const Quenby::Purchases::ProductData& product);
    void TrackOfferClick(const OfferDefinition& definition, const OfferUIModel& model,
                         const Quenby::Purchases::ProductData& product);
    // offerNum: the offer's number when the purchase started.
    void TrackOfferPurchase(const OfferDefinition& definition, const OfferUIModel& model,
                            const Quenby::Purchases::ProductData& product, int offerNum);
    // Builds and sends the full record.
    void TrackOffer(const OfferConfig& config, std::string_view productType,
                    const Quenby::Purchases::ProductData& product, int offerNum, int timeLeft,
                    std::string_view action, std::string_view reason, std::string_view placement);

    // -1 for a flash or infinite offer; else whole seconds until the model's duration end, not below 0.
    [[nodiscard]] int GetTimeLeft(const OfferDefinition& definition, const OfferUIModel& model) const;

private:
    void TrackFull(const OfferDefinition& definition, const OfferUIModel& model,
                   const Quenby::Purchases::ProductData& product, std::string_view action, int offerNum);

    Dravik::Analytics::Analytic& _analytic;
    Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
};

}  // namespace brevok::OfferSystem
