/*
 * Keeps one sorted list of offer pointers per placement and hands offers out from the front.
 * Enqueue sorts at each insertion, so Peek and OffersOf can rely on the order. A list that runs
 * empty stays in the map, which is why HasOffers tests both the entry and its contents. Remove
 * looks under the definition's current placement, so that must not change while the offer is
 * queued.
 */
#include "offers/system/OfferPresentationQueue.h"

#include <algorithm>
#include <cassert>

#include "offers/core/OfferDefinition.h"
#include "platform/core/Log.h"

namespace brevok::OfferSystem {

void OfferPresentationQueue::Enqueue(OfferDefinition& definition) {
    auto it = _queues.find(definition.Config().Placement());
    if (it == _queues.end()) {
        it = _queues.emplace(definition.Config().Placement(), std::vector<OfferDefinition*>{}).first;
    }
    std::vector<OfferDefinition*>& list = it->second;
    list.push_back(&definition);
    // Offers c (priority 1), a (priority 2) and b (priority 1) end up as b, c, a.
    std::stable_sort(list.begin(), list.end(), [](const OfferDefinition* a, const OfferDefinition* b) {
        if (a->Config().Priority() != b->Config().Priority()) {
            return a->Config().Priority() < b->Config().Priority();
        }
        return a->Id() < b->Id();
    });
    platform::Log::Info("OfferPresentationQueue", "Enqueue",
                        definition.Id() + " waits at " + definition.Config().Placement() + " (" +
                            std::to_string(list.size()) + " queued)");
}

void OfferPresentationQueue::Remove(const OfferDefinition& definition) {
    auto it = _queues.find(definition.Config().Placement());
    if (it == _queues.end()) {
        return;
    }
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), &definition);
    if (found != list.end()) {
        list.erase(found);
    }
}

bool OfferPresentationQueue::HasOffers(std::string_view placement) const {
    auto it = _queues.find(placement);
    return it != _queues.end() && !it->second.empty();
}

OfferDefinition& OfferPresentationQueue::Peek(std::string_view placement) {
    // Without an offer here, the lookup or front() below would be undefined behaviour.
    assert(HasOffers(placement) && "OfferPresentationQueue->Peek: the placement has no offers");
    auto& list = _queues.find(placement)->second;
    OfferDefinition* first = list.front();
    list.erase(list.begin());
    return *first;
}

// When the result is false, definition keeps the value the caller gave it.
bool OfferPresentationQueue::TryPeek(std::string_view placement, OfferDefinition*& definition) {
    if (!HasOffers(placement)) {
        return false;
    }
    definition = &Peek(placement);
    return true;
}

const std::vector<OfferDefinition*>& OfferPresentationQueue::OffersOf(std::string_view placement) const {
    // One shared empty vector allows a reference to be returned for an unknown placement without
    // adding an entry to the map.
    static const std::vector<OfferDefinition*> none;
    auto it = _queues.find(placement);
    return it == _queues.end() ? none : it->second;
}

}  // namespace brevok::OfferSystem
