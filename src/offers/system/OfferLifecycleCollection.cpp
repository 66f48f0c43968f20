/*
 * Owns the lifecycles through unique pointers, so a reference to one stays valid when the vector
 * grows. Listeners hear of an addition once it is listed, and of a removal while the object still
 * exists.
 */
#include "offers/system/OfferLifecycleCollection.h"

#include <algorithm>

#include "offers/core/OfferDefinition.h"

namespace brevok::OfferSystem {

void OfferLifecycleCollection::Add(std::unique_ptr<OfferLifecycle> lifecycle) {
    // The reference is taken before the move, which leaves the parameter null.
    OfferLifecycle& added = *lifecycle;
    _lifecycles.push_back(std::move(lifecycle));
    LifecycleAdded.Invoke(added);
}

void OfferLifecycleCollection::Remove(OfferLifecycle& lifecycle) {
    auto it = std::find_if(_lifecycles.begin(), _lifecycles.end(),
                           [&](const auto& entry) { return entry.get() == &lifecycle; });
    if (it == _lifecycles.end()) {
        return;
    }
    // Ownership moves to a local before the erase, so handlers see a list without this entry while
    // the object lives on until the method returns.
    std::unique_ptr<OfferLifecycle> removed = std::move(*it);
    _lifecycles.erase(it);
    LifecycleRemoved.Invoke(*removed);
}

OfferLifecycle* OfferLifecycleCollection::GetByOfferId(std::string_view offerId) const {
    for (const auto& lifecycle : _lifecycles) {
        // Definition() dereferences a pointer that Setup stores, so each listed lifecycle must
        // have been set up.
        if (lifecycle->Definition().Id() == offerId) {
            return lifecycle.get();
        }
    }
    return nullptr;
}

void OfferLifecycleCollection::Clear() {
    // Here the entries are still listed while handlers run, so a handler must not add or remove
    // lifecycles during this loop.
    for (const auto& lifecycle : _lifecycles) {
        LifecycleRemoved.Invoke(*lifecycle);
    }
    _lifecycles.clear();
}

}  // namespace brevok::OfferSystem
