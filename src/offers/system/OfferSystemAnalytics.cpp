/*
 * Builds the offer events and sends them under the name "offer" with one shared mask. Show, click
 * and purchase go through TrackFull, which works out the reason, product type and time left, and
 * then TrackOffer, which fills the event data. TrackOfferAction skips both and sends a shorter
 * event made of its four arguments.
 */
#include "offers/system/OfferSystemAnalytics.h"

#include <algorithm>
#include <cctype>

#include "app/info/IDateTimeProvider.h"
#include "monetization/purchases/PurchaseRecords.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferAnalyticsEventData.h"
#include "offers/system/OfferUIModel.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/EAnalytic.h"

namespace brevok::OfferSystem {
namespace {

// Both TrackEvent calls use this mask, so short and full events go to the same targets.
constexpr Dravik::Analytics::EAnalytic kOfferMask =
    Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS | Dravik::Analytics::EAnalytic::CLOUD;

// There is no default case, so a compiler that warns about unhandled enumerators can point here
// when a product type is added. A value that matches no case also ends as "unknown".
std::string ProductTypeName(Quenby::Purchases::EProductType type) {
    using Quenby::Purchases::EProductType;
    switch (type) {
        case EProductType::Consumable:
            return "consumable";
        case EProductType::NonConsumable:
            return "nonconsumable";
        case EProductType::Subscription:
            return "subscription";
        case EProductType::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace

void OfferSystemAnalytics::TrackOfferAction(std::string_view offerId, std::string_view offerType,
                                            std::string_view placement, std::string_view action) {
    OfferActionAnalyticsEventData data;
    data.OfferId = offerId;
    data.OfferType = offerType;
    data.Placement = placement;
    data.Action = action;
    // The event data is a local passed by address, so the pointer is valid only until this
    // function returns.
    _analytic.TrackEvent("offer", kOfferMask, &data, true);
}

void OfferSystemAnalytics::TrackOfferShow(const OfferDefinition& definition, const OfferUIModel& model,
                                          const Quenby::Purchases::ProductData& product) {
    // Numbers start at 1: an offer with CycleCount() at 0 is reported as number 1. The click
    // counts the same way.
    TrackFull(definition, model, product, "show", definition.CycleCount() + 1);
}

void OfferSystemAnalytics::TrackOfferClick(const OfferDefinition& definition, const OfferUIModel& model,
                                           const Quenby::Purchases::ProductData& product) {
    TrackFull(definition, model, product, "click", definition.CycleCount() + 1);
}

void OfferSystemAnalytics::TrackOfferPurchase(const OfferDefinition& definition, const OfferUIModel& model,
                                              const Quenby::Purchases::ProductData& product, int offerNum) {
    // The number comes from the caller instead of the current cycle count.
    // OfferPurchaseFlowService passes the one it stored at the start, so a purchase matches its
    // click even if the count changes in between.
    TrackFull(definition, model, product, "purchase", offerNum);
}

void OfferSystemAnalytics::TrackFull(const OfferDefinition& definition, const OfferUIModel& model,
                                     const Quenby::Purchases::ProductData& product, std::string_view action,
                                     int offerNum) {
    // The reason varies with the model, while the placement sent with these events is fixed to
    // "menu_view". The model's source placement therefore shows up only as the reason, and not on
    // a first showing.
    const std::string reason =
        model.IsFirstTimeShown() ? std::string("offer_start") : model.SourcePlacement();
    TrackOffer(definition.Config(), ProductTypeName(product.ProductType), product,
               offerNum, GetTimeLeft(definition, model), action, reason, "menu_view");
}

void OfferSystemAnalytics::TrackOffer(const OfferConfig& config, std::string_view productType,
                                      const Quenby::Purchases::ProductData& product, int offerNum,
                                      int timeLeft, std::string_view action, std::string_view reason,
                                      std::string_view placement) {
    OfferAnalyticsEventData data;
    data.OfferId = config.Id();
    data.Priority = config.Priority();
    data.Price = static_cast<float>(product.Price);
    data.Currency = product.CurrencyIsoCode;
    // This field carries the name made by ProductTypeName, such as "consumable".
    data.OfferType = productType;
    // Tells whether the offer is configured to repeat, not whether it already has, so it is true
    // in the first cycle too.
    data.IsRestart = config.LifecycleConfig().RepeatType() != Configs::EOfferRepeatType::NONE;
    data.OfferNum = offerNum;
    data.TimeLeft = timeLeft;
    data.Action = action;
    data.Reason = reason;
    data.Placement = placement;
    _analytic.TrackEvent("offer", kOfferMask, &data, true);
}

int OfferSystemAnalytics::GetTimeLeft(const OfferDefinition& definition, const OfferUIModel& model) const {
    const auto& lifecycle = definition.Config().LifecycleConfig();
    // An offer without an end gives -1, which keeps it apart from 0, where the time has run out.
    if (!lifecycle.IsDurationEnabled() || lifecycle.IsInfiniteDuration()) {
        return -1;
    }
    const std::int64_t ticks = model.DurationEndTime().Ticks() - _dateTimeProvider.Now().Ticks();
    // Whole seconds only: 90.7 seconds left give 90. An end already passed gives a negative
    // number, which is raised to 0 below so that it cannot be taken for the -1 above.
    const std::int64_t seconds = ticks / app::DateTime::TicksPerSecond;
    return static_cast<int>(std::max<std::int64_t>(seconds, 0));
}

}  // namespace brevok::OfferSystem
