/*
 * Resolves the offer's product into a list of skins and asks the lock service about each. Evaluate
 * rebuilds _skins on every run, and that list is shared: it filters the lock events and feeds the
 * debug text.
 */
#include "offers/trackers/targets/OfferTargetSkinPayoutNotObtainedTracker.h"

#include <algorithm>

#include "monetization/purchases/IPurchasesFacade.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::OfferSystem {

std::string OfferTargetSkinPayoutNotObtainedTracker::GetDebugInfo() const {
    std::string text = "SkinLocked: [";
    for (std::size_t i = 0; i < _skins.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += _skins[i]->Id() + ": " + (_lockStates.IsSkinLocked(*_skins[i]) ? "True" : "False");
    }
    return text + "]";
}

void OfferTargetSkinPayoutNotObtainedTracker::InternalStartTracking() {
    InternalStopTracking();
    _subscriptions[0] = _purchases.Initialized.Subscribe(
        [this](bool) { RunGuarded("OnPurchasesInitialized", [&] { Evaluate(); }); });
    _subscriptions[1] = _lockStates.LockedStateChanged.Subscribe([this](const Skins::BrevokSkin& skin, bool) {
        // After a failed resolution _skins is empty and lock events are all ignored; the next
        // attempt then comes from Initialized or a new start.
        if (IsResolvedSkin(skin)) {
            RunGuarded("OnLockedStateChanged", [&] { Evaluate(); });
        }
    });
    Evaluate();
}

void OfferTargetSkinPayoutNotObtainedTracker::InternalStopTracking() {
    // Slot 0 belongs to Initialized and slot 1 to LockedStateChanged, so the indices must match
    // those used at start.
    _purchases.Initialized.Unsubscribe(_subscriptions[0]);
    _lockStates.LockedStateChanged.Unsubscribe(_subscriptions[1]);
    _subscriptions.fill(0);
}

bool OfferTargetSkinPayoutNotObtainedTracker::TryResolveSkins() {
    // Cleared first, so that missing payouts leave an empty list and not the previous one.
    _skins.clear();
    Quenby::Purchases::ProductPayoutsData payouts;
    if (!_purchases.TryGetProductPayouts(GetOfferDefinition().Config().IapId(), payouts)) {
        return false;
    }
    for (const Quenby::Purchases::ProductPayoutData& payout : payouts.Payouts) {
        if (payout.Type != Quenby::Purchases::EProductPayoutType::Item || payout.SubType != "skin") {
            continue;
        }
        // Payouts a, b, a yield the list a, b.
        const bool known = std::any_of(_skins.begin(), _skins.end(), [&](const Skins::BrevokSkin* skin) {
            return skin->Id() == payout.Data;
        });
        if (known) {
            continue;
        }
        // dynamic_cast turns null into null, so an unknown id and a skin of another class end in
        // the same branch.
        const auto* skin = dynamic_cast<const Skins::BrevokSkin*>(_skinSystem.TryGetSkinById(payout.Data));
        if (skin == nullptr) {
            _skins.clear();
            return false;
        }
        _skins.push_back(skin);
    }
    // A product without skin payouts must fail here, since all_of over an empty list in Evaluate
    // would be true.
    return !_skins.empty();
}

bool OfferTargetSkinPayoutNotObtainedTracker::IsResolvedSkin(const Skins::BrevokSkin& skin) const {
    // Matches by id, not by address, so another object for the same skin also counts.
    return std::any_of(_skins.begin(), _skins.end(),
                       [&](const Skins::BrevokSkin* resolved) { return resolved->Id() == skin.Id(); });
}

void OfferTargetSkinPayoutNotObtainedTracker::Evaluate() {
    if (!TryResolveSkins()) {
        MarkAsUnsatisfied();
        return;
    }
    const bool allLocked = std::all_of(_skins.begin(), _skins.end(), [&](const Skins::BrevokSkin* skin) {
        return _lockStates.IsSkinLocked(*skin);
    });
    ChangeSatisfiedResult(allLocked);
}

}  // namespace brevok::OfferSystem
