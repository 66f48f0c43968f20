/*
 * Connects the battle-pass services to three reporters: the pass's own analytics, the currency
 * bridge and the offer analytics. Initialize puts the handlers into one subscription bag, and from
 * then on the services' events drive the reports. The unlock is different, being a condition
 * rather than an event: it is tested again whenever availability or the season changes, and a
 * saved flag ends it.
 */
#include "quests/battle_pass/analytics/BattlePassAnalyticsHandler.h"

#include <stdexcept>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "quests/battle_pass/analytics/BattlePassAnalytics.h"
#include "quests/battle_pass/analytics/BattlePassAnalyticsStorage.h"
#include "quests/battle_pass/analytics/IBattlePassScreenEvents.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/premium/BattlePassLevelPurchaseService.h"
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"

namespace brevok::BattlePass {

void BattlePassAnalyticsHandler::Initialize() {
    // The lambdas capture this, so the subscriptions must not outlive the handler.
    _subscriptions.Add(_points.LevelReached, [this](int level, EBattlePassLevelUpSource source) {
        switch (source) {
            case EBattlePassLevelUpSource::Buy:
                _analytics.TrackLevelUpFromHard(_state.SeasonNumber(), level, _state.Points(),
                                                _state.IsPremiumActivated());
                return;
            case EBattlePassLevelUpSource::Earn:
                _analytics.TrackLevelUpFromPoints(_state.SeasonNumber(), level, _state.Points(),
                                                  _state.IsPremiumActivated());
                return;
        }
        // Both cases return, so only a source value outside them gets here.
        throw std::out_of_range("source");
    });
    // Reports only the currency side of a purchase; the level itself is reported through
    // LevelReached with the source Buy. When the currency is not found, no spend is sent.
    _subscriptions.Add(_levelPurchase.LevelPurchased, [this](int, int cost) {
        if (Quenby::Currencies::Currency* hard =
                _currencies.GetCurrency(BattlePassLevelPurchaseService::HardCurrencyId)) {
            _currenciesAnalytics.TrackCurrencySpend(*hard, cost, "battle_pass", "battle_pass_level_skip",
                                                    "battle_pass", "");
        }
    });
    _subscriptions.Add(_rewards.RewardsClaimed, [this](const std::vector<BattlePassRewardClaim>& claims,
                                                       EBattlePassRewardClaimReason reason) {
        // One event per claim: claims for level 1 free, level 1 premium and level 2 free send
        // three events with levels 1, 1 and 2. The track is not among the parameters, and an
        // endless claim reports its running number as the level.
        for (const BattlePassRewardClaim& claim : claims) {
            _analytics.TrackRewardClaimed(_state.SeasonNumber(), claim.Level, _state.Points(),
                                          _state.IsPremiumActivated(), reason);
        }
    });
    _subscriptions.Add(
        _screen.ScreenOpenedForAnalytics,
        [this](bool isAvailable, int reachedLevel, bool isPremium, const std::string& placement) {
            if (!isAvailable) {
                return;
            }
            // Level and premium flag come from the event, so they match what the screen opened
            // with; season and points come from the state.
            _analytics.TrackOpen(_state.SeasonNumber(), reachedLevel, _state.Points(), isPremium, placement);
            // A player without premium sends two reports per opening, the open and the offer's
            // "show"; one with premium sends only the open.
            if (!isPremium) {
                TrackOfferAction("show");
            }
        });
    // The flag in the event is ignored because TryTrackUnlock asks the service itself.
    _subscriptions.Add(_availability.AvailabilityChanged, [this](bool) { TryTrackUnlock(); });
    _subscriptions.Add(_state.SeasonChanged, [this] { TryTrackUnlock(); });
    _subscriptions.Add(_premiumPurchase.PurchaseRequested, [this] { TrackOfferAction("click"); });
    _subscriptions.Add(_premiumPurchase.PurchaseCompleted, [this] { TrackOfferAction("purchase"); });
    // Covers a pass that was already available, with its season set, before the subscriptions
    // existed; no change event need follow in that case.
    TryTrackUnlock();
}

void BattlePassAnalyticsHandler::TryTrackUnlock() {
    // All three conditions must hold. The saved flag is tested last, so the settings are not read
    // while the pass is unavailable or has no season.
    if (!_availability.IsAvailable() || !_state.HasSeason() || _storage.WasUnlockTracked()) {
        return;
    }
    _analytics.TrackUnlock(_state.SeasonNumber(), _progress.GetReachedLevel(), _state.Points(),
                           _state.IsPremiumActivated());
    // Marked only after the send: if TrackUnlock throws, the flag stays unset and a later change
    // tries again.
    _storage.MarkUnlockTracked();
}

void BattlePassAnalyticsHandler::TrackOfferAction(const char* action) {
    _offers.TrackOfferAction(OfferId, OfferType, OfferPlacement, action);
}

}  // namespace brevok::BattlePass
