// Purchase revenue and "payment_succeed" for every back end, exactly once each, however late the
// back end's SDK starts. Each purchase is remembered for the session; a back end whose SDK has not
// started successfully keeps the purchase pending and it is tried again every frame. A send the SDK
// refuses is not counted as sent: it is retried after RetryIntervalSeconds, and after
// MaxSendAttempts refusals it is reported as failed (an error) and dropped for that back end.
//
// Purchases are keyed by (product id, transaction id); a purchase without a transaction id is its
// own entry at every call. Registrations (one per back end bit, bound by the wrapper installers)
// can switch sending off per back end. Bound with execution order -100 so that its tick runs before
// the services'. Main thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/analytics/core/IAnalyticsWrapper.h"
#include "services/analytics/core/ParametersEventData.h"
#include "services/analytics/revenue/IapRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueSettings.h"

namespace Dravik::Analytics {

class IapRevenueDispatcher final : public platform::di::ITickable, public platform::di::IDisposable {
public:
    // One back end's revenue settings; PaymentSucceedSettings absent means it always gets the event.
    struct Registration {
        EAnalytic Analytic = EAnalytic::NONE;
        IapRevenueSettings Settings;
        std::optional<IapRevenueSettings> PaymentSucceedSettings;
    };

    static constexpr std::string_view PaymentSucceedEventName = "payment_succeed";
    static constexpr int MaxSendAttempts = 5;
    static constexpr double RetryIntervalSeconds = 1.0;

    using Inject =
        platform::di::Inject<std::vector<IAnalyticsWrapper*>, std::vector<Registration*>, platform::Clock&>;
    // Two registrations for the same bit are a configuration error (std::invalid_argument).
    IapRevenueDispatcher(std::vector<IAnalyticsWrapper*> wrappers, std::vector<Registration*> registrations,
                         platform::Clock& clock);
    IapRevenueDispatcher(const IapRevenueDispatcher&) = delete;
    IapRevenueDispatcher& operator=(const IapRevenueDispatcher&) = delete;

    void Tick() override;
    void Dispose() override;

    // Revenue of one purchase to every back end of the mask that has not had it yet.
    void Track(EAnalytic analytics, const IapRevenueAnalyticsEventData& data);
    // "payment_succeed" for one purchase; its parameters are frozen at the first such call.
    void TrackPaymentSucceed(EAnalytic analytics, const IapRevenueAnalyticsEventData& data,
                             AnalyticsEventsView eventsData);

    // Purchases that still wait for at least one back end.
    [[nodiscard]] std::size_t PendingCount() const { return _pending.size(); }

private:
    // One kind (revenue or payment) of one purchase.
    struct SendState {
        EAnalytic requested = EAnalytic::NONE;
        EAnalytic pending = EAnalytic::NONE;
        std::array<std::uint8_t, 32> failures{};
        std::array<double, 32> retryAt{};
    };
    struct PendingPurchase {
        IapRevenueAnalyticsEventData Data;
        SendState revenue;
        SendState payment;
        std::optional<ParametersEventData> PaymentEvent;
        bool Queued = false;
    };

    PendingPurchase& FindOrCreate(const IapRevenueAnalyticsEventData& data);
    void Process(PendingPurchase& purchase, bool payment);
    void ProcessAndQueue(PendingPurchase& purchase);
    [[nodiscard]] bool Sends(EAnalytic bit, bool payment) const;
    bool Send(IAnalyticsWrapper& wrapper, PendingPurchase& purchase, bool payment);

    std::vector<IAnalyticsWrapper*> _wrappers;
    std::vector<std::pair<EAnalytic, IapRevenueSettings>> _settings;
    std::vector<std::pair<EAnalytic, IapRevenueSettings>> _paymentSettings;
    platform::Clock& _clock;
    std::vector<std::unique_ptr<PendingPurchase>> _purchases;
    std::map<std::pair<std::string, std::string>, PendingPurchase*> _byTransaction;
    std::vector<PendingPurchase*> _pending;
};

}  // namespace Dravik::Analytics
