/*
 * Builds the wheel's analytics event in two layers. The method for each action collects the
 * parameters that only this action has, then hands them with the state snapshot to TrackAction,
 * which fills the common fields and sends the event. Nothing is stored between calls, so the
 * caller supplies the snapshot, the session figures and the analytics object each time. The action
 * names and parameter keys are part of the reported data, so renaming one splits its history in
 * the reports.
 */
#include "daily/lucky_wheel/analytics/LuckyWheelAnalytics.h"

#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/LuckyWheelActionAnalyticsEventData.h"

namespace brevok::App::LuckyWheel {

void LuckyWheelAnalytics::TrackOpen(Dravik::Analytics::Analytic& analytic,
                                    const LuckyWheelAnalyticsState& state, std::string_view placement) {
    Dravik::Analytics::AnalyticsParameters params;
    params.Set("placement", placement);
    TrackAction(analytic, "open", state, std::move(params));
}

void LuckyWheelAnalytics::TrackClose(Dravik::Analytics::Analytic& analytic,
                                     const LuckyWheelAnalyticsState& state, int durationSeconds,
                                     int sessionSpins) {
    Dravik::Analytics::AnalyticsParameters params;
    params.Set("duration", durationSeconds);
    params.Set("session_spins", sessionSpins);
    TrackAction(analytic, "close", state, std::move(params));
}

// Both ways of asking for tickets share this action and differ only in placement, "button" or
// "counter" in the handler's calls.
void LuckyWheelAnalytics::TrackGetTickets(Dravik::Analytics::Analytic& analytic,
                                          const LuckyWheelAnalyticsState& state, std::string_view placement) {
    Dravik::Analytics::AnalyticsParameters params;
    params.Set("placement", placement);
    TrackAction(analytic, "get_tickets", state, std::move(params));
}

// The sector is read during the call and not kept, so the reference need only live that long.
void LuckyWheelAnalytics::TrackSpin(Dravik::Analytics::Analytic& analytic,
                                    const LuckyWheelAnalyticsState& state, app::ECostType costType,
                                    const LuckyWheelRewardConfig& sector, bool isGuaranteed) {
    Dravik::Analytics::AnalyticsParameters params;
    params.Set("cost_type", ToKey(costType));
    params.Set("slot_id", sector.Id());
    // Flags are sent as the numbers 1 and 0, here as in TrackAction, so all the event's flags have
    // one form.
    params.Set("is_jackpot", sector.IsJackpot() ? 1 : 0);
    params.Set("is_guaranteed", isGuaranteed ? 1 : 0);
    TrackAction(analytic, "spin", state, std::move(params));
}

void LuckyWheelAnalytics::TrackClaim(Dravik::Analytics::Analytic& analytic,
                                     const LuckyWheelAnalyticsState& state, app::ECostType costType,
                                     int amount, int claimNumber) {
    Dravik::Analytics::AnalyticsParameters params;
    params.Set("cost_type", ToKey(costType));
    params.Set("amount", amount);
    params.Set("claim_num", claimNumber);
    TrackAction(analytic, "claim", state, std::move(params));
}

// The parameters are taken by value so that callers can move theirs in; they are moved on into the
// event data and not used afterwards.
void LuckyWheelAnalytics::TrackAction(Dravik::Analytics::Analytic& analytic, std::string_view action,
                                      const LuckyWheelAnalyticsState& state,
                                      Dravik::Analytics::AnalyticsParameters params) {
    Dravik::Analytics::LuckyWheelActionAnalyticsEventData data;
    data.Action = std::string(action);
    data.Tickets = state.Tickets;
    data.IsFreeSpinAvailable = state.IsFreeSpinAvailable ? 1 : 0;
    data.PitySpinsLeft = state.PitySpinsLeft;
    data.SpinsToday = state.SpinsToday;
    data.ActionParams = std::move(params);
    // The two targets are combined as flags, so one call addresses both. The event data is a local
    // passed by address, and the pointer is valid only until this method returns.
    analytic.TrackEvent(
        EventName, Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS | Dravik::Analytics::EAnalytic::CLOUD,
        &data, true);
}

// Derives the key from the enum member's name, so renaming a member changes the value reported for
// both spins and claims.
std::string LuckyWheelAnalytics::ToKey(app::ECostType costType) {
    std::string name = app::CostTypeExtensions::MemberName(costType);
    for (char& c : name) {
        // Only A to Z are shifted, without regard to locale; underscores and digits pass through.
        // For 'W' the sum is 87 - 65 + 97 = 119, which is 'w'.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

}  // namespace brevok::App::LuckyWheel
