// The session's offer lifecycles in creation order; owns them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "offers/system/OfferLifecycle.h"
#include "platform/core/Event.h"

namespace brevok::OfferSystem {

class OfferLifecycleCollection {
public:
    OfferLifecycleCollection() = default;
    OfferLifecycleCollection(const OfferLifecycleCollection&) = delete;
    OfferLifecycleCollection& operator=(const OfferLifecycleCollection&) = delete;

    [[nodiscard]] const std::vector<std::unique_ptr<OfferLifecycle>>& OfferLifecycles() const {
        return _lifecycles;
    }
    // Appends and raises LifecycleAdded.
    void Add(std::unique_ptr<OfferLifecycle> lifecycle);
    // Raises LifecycleRemoved, then drops the lifecycle.
    void Remove(OfferLifecycle& lifecycle);
    // The first lifecycle of that offer id (exact); null when none.
    [[nodiscard]] OfferLifecycle* GetByOfferId(std::string_view offerId) const;
    // Raises LifecycleRemoved for each in order, then empties the list.
    void Clear();

    platform::Event<OfferLifecycle&> LifecycleAdded;
    platform::Event<OfferLifecycle&> LifecycleRemoved;

private:
    std::vector<std::unique_ptr<OfferLifecycle>> _lifecycles;
};

}  // namespace brevok::OfferSystem
