/*
 * Reacts to the ads-bought event by ending the cycle of offers with a forced-ads target.
 * Initialize subscribes with a callback that captures this object, so Dispose must run before the
 * object goes away.
 */
#include "offers/system/OfferInterrupter.h"

#include <algorithm>

#include "monetization/ads/core/AdsController.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/states/OfferSystemCycleCompletedState.h"

namespace brevok::OfferSystem {

void OfferInterrupter::Initialize() {
    _subscription = _ads.AdsBoughtChanged.Subscribe([this](bool isBought) { OnAdsBoughtChanged(isBought); });
}

void OfferInterrupter::Dispose() {
    _ads.AdsBoughtChanged.Unsubscribe(_subscription);
    _subscription = 0;
}

void OfferInterrupter::OnAdsBoughtChanged(bool isBought) {
    // A change back to not bought is ignored; cycles already ended are not reopened.
    if (!isBought) {
        return;
    }
    for (const auto& definition : _definitions.OfferDefinitions()) {
        const auto& targets = definition->Config().TargetConfigs();
        // One config class serves each condition type, so the type names the forced-ads config.
        const bool forcedAds = std::any_of(targets.begin(), targets.end(), [](const auto& target) {
            // The pointer is tested first, so a null entry in the target list is skipped.
            return target && target->GetId() == EOfferConditionType::FORCED_ADS;
        });
        if (!forcedAds) {
            continue;
        }
        // The offer leaves the queue before its state changes, so code run by the new state does
        // not find it still waiting.
        _queue.Remove(*definition);
        // Without a machine there is no state to change, and the queue removal is all that
        // happens.
        if (definition->StateMachine() != nullptr) {
            definition->StateMachine()->Enter<OfferSystemCycleCompletedState>();
        }
    }
}

}  // namespace brevok::OfferSystem
