/*
 * Keeps one entry per purchase with two separate send states, revenue and payment, each a set of
 * back-end bits. A tracking call finds or makes the entry, marks the newly requested bits as
 * pending and tries them at once; whatever is left is queued for Tick. Processing takes the
 * pending bits and puts back only those that must wait, and an entry leaves the queue when both
 * states are empty. Entries stay in memory after sending, which is how repeated calls are
 * recognised.
 */
#include "services/analytics/revenue/IapRevenueDispatcher.h"

#include <bit>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace Dravik::Analytics {
namespace {

// Turns a single-bit value into an index for the 32-entry arrays: 4 gives 2. Zero would count 32
// trailing zeros, which the mask turns into 0, so the index stays in range.
int BitIndex(EAnalytic bit) {
    return std::countr_zero(static_cast<std::uint32_t>(bit)) & 31;
}

}  // namespace

IapRevenueDispatcher::IapRevenueDispatcher(std::vector<IAnalyticsWrapper*> wrappers,
                                           std::vector<Registration*> registrations, platform::Clock& clock)
    : _wrappers(std::move(wrappers)), _clock(clock) {
    // The settings are copied out, so the registration pointers are not needed after construction.
    for (const Registration* registration : registrations) {
        for (const auto& [bit, settings] : _settings) {
            if (bit == registration->Analytic) {
                throw std::invalid_argument(fmt::format(
                    "IapRevenueDispatcher->IapRevenueDispatcher: two revenue registrations for {}",
                    EAnalyticName(bit)));
            }
        }
        _settings.emplace_back(registration->Analytic, registration->Settings);
        if (registration->PaymentSucceedSettings) {
            _paymentSettings.emplace_back(registration->Analytic, *registration->PaymentSucceedSettings);
        }
    }
}

IapRevenueDispatcher::PendingPurchase& IapRevenueDispatcher::FindOrCreate(
    const IapRevenueAnalyticsEventData& data) {
    if (!data.TransactionId.empty()) {
        auto found = _byTransaction.find({data.Id, data.TransactionId});
        if (found != _byTransaction.end()) {
            // The entry keeps the data of the call that made it; the data of a later call is not
            // copied in.
            return *found->second;
        }
    }
    auto purchase = std::make_unique<PendingPurchase>();
    purchase->Data = data;
    PendingPurchase& made = *purchase;
    // Entries are held by unique_ptr so that their addresses stay the same when the vector grows;
    // _byTransaction and _pending both hold raw pointers to them.
    _purchases.push_back(std::move(purchase));
    if (!data.TransactionId.empty()) {
        _byTransaction.emplace(std::make_pair(data.Id, data.TransactionId), &made);
    }
    return made;
}

void IapRevenueDispatcher::Track(EAnalytic analytics, const IapRevenueAnalyticsEventData& data) {
    PendingPurchase& purchase = FindOrCreate(data);
    // A bit asked for a second time for the same purchase is not sent again.
    EAnalytic fresh = analytics & ~purchase.revenue.requested;
    // If requested holds 4 and the mask is 12, only 8 becomes pending. Bits are not removed from
    // requested, so one that was sent or dropped is not tried again by a repeated call.
    purchase.revenue.requested |= analytics;
    purchase.revenue.pending |= fresh;
    ProcessAndQueue(purchase);
}

void IapRevenueDispatcher::TrackPaymentSucceed(EAnalytic analytics, const IapRevenueAnalyticsEventData& data,
                                               AnalyticsEventsView eventsData) {
    PendingPurchase& purchase = FindOrCreate(data);
    if (!purchase.PaymentEvent) {
        // Frozen now, common parameters included, however late it is finally sent.
        purchase.PaymentEvent.emplace(eventsData);
    }
    // Payment has its own set of requested bits, so having sent the revenue to a back end does not
    // hold this event back.
    EAnalytic fresh = analytics & ~purchase.payment.requested;
    purchase.payment.requested |= analytics;
    purchase.payment.pending |= fresh;
    ProcessAndQueue(purchase);
}

bool IapRevenueDispatcher::Sends(EAnalytic bit, bool payment) const {
    const auto& table = payment ? _paymentSettings : _settings;
    for (const auto& [registered, settings] : table) {
        if (registered == bit) {
            return settings.Send();
        }
    }
    // No entry in the chosen table means send. A back end with revenue switched off but no payment
    // settings therefore still gets the payment event.
    return true;
}

bool IapRevenueDispatcher::Send(IAnalyticsWrapper& wrapper, PendingPurchase& purchase, bool payment) {
    if (!payment) {
        return wrapper.TrackIapRevenue(purchase.Data);
    }
    // PaymentEvent is filled before any payment bit becomes pending, so it holds a value here. The
    // wrapper expects a view of pointers, hence the one-element view over this local pointer.
    const IAnalyticsEventData* snapshot = &*purchase.PaymentEvent;
    bool accepted = wrapper.TrackEvent(PaymentSucceedEventName, AnalyticsEventsView(&snapshot, 1));
    EAnalytic bit = wrapper.Analytic();
    // These two back ends are flushed right after an accepted payment event, so it does not wait
    // in their buffer.
    if (accepted && (bit == EAnalytic::LIVEOPS_TELEMETRY || bit == EAnalytic::REGIONAL_ANALYTICS)) {
        wrapper.FlushBuffer();
    }
    return accepted;
}

void IapRevenueDispatcher::Process(PendingPurchase& purchase, bool payment) {
    SendState& state = payment ? purchase.payment : purchase.revenue;
    // The set is taken and cleared first, and the loop puts back only what must wait. A bit that
    // no wrapper answers to is thus dropped and cannot keep the purchase queued.
    const EAnalytic taken = state.pending;
    state.pending = EAnalytic::NONE;
    if (taken == EAnalytic::NONE) {
        return;
    }
    const double now = _clock.RealtimeSinceStartup();
    for (IAnalyticsWrapper* wrapper : _wrappers) {
        const EAnalytic bit = wrapper->Analytic();
        if (!IsInMask(bit, taken)) {
            continue;
        }
        if (!Sends(bit, payment)) {
            continue;  // switched off for this back end: dropped for good
        }
        const int index = BitIndex(bit);
        // Waiting for a back end to start uses up no attempt. The retry time starts at 0, so it
        // holds a send back only after a refusal.
        if (!wrapper->IsInitializedSuccess() || now < state.retryAt[index]) {
            state.pending |= bit;
            continue;
        }
        if (Send(*wrapper, purchase, payment)) {
            continue;
        }
        ++state.failures[index];
        const char* kind = payment ? "payment_succeed" : "revenue";
        // With five attempts one second apart, a back end that first refuses at 10.0 is tried
        // again from 11.0, and its fifth refusal comes at 14.0 at the earliest. That one is not
        // put back into pending.
        if (state.failures[index] < MaxSendAttempts) {
            state.retryAt[index] = now + RetryIntervalSeconds;
            state.pending |= bit;
            platform::Log::Warning(
                "IapRevenueDispatcher", "Process",
                fmt::format("{} of {} refused by {}, retrying", kind, purchase.Data.Id, EAnalyticName(bit)));
        } else {
            platform::Log::Error("IapRevenueDispatcher", "Process",
                                 fmt::format("{} of {} failed for {} after {} attempts", kind,
                                             purchase.Data.Id, EAnalyticName(bit), MaxSendAttempts));
        }
    }
}

void IapRevenueDispatcher::ProcessAndQueue(PendingPurchase& purchase) {
    Process(purchase, false);
    Process(purchase, true);
    bool left = purchase.revenue.pending != EAnalytic::NONE || purchase.payment.pending != EAnalytic::NONE;
    // The flag keeps a purchase in _pending at most once, even when Track and TrackPaymentSucceed
    // both leave bits waiting.
    if (left && !purchase.Queued) {
        purchase.Queued = true;
        _pending.push_back(&purchase);
    }
}

void IapRevenueDispatcher::Tick() {
    // From the end, so removing the current entry is safe.
    for (std::size_t i = _pending.size(); i-- > 0;) {
        PendingPurchase& purchase = *_pending[i];
        // Each kind is processed on its own, so a refused revenue send does not delay the payment
        // event.
        Process(purchase, false);
        Process(purchase, true);
        if (purchase.revenue.pending == EAnalytic::NONE && purchase.payment.pending == EAnalytic::NONE) {
            purchase.Queued = false;
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void IapRevenueDispatcher::Dispose() {
    // The queue and the map hold raw pointers into _purchases, so they are emptied before the
    // entries are freed.
    _pending.clear();
    _byTransaction.clear();
    _purchases.clear();
}

}  // namespace Dravik::Analytics
