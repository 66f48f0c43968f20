// Offers ready to show, per placement, in priority order (lower first, then by id). The
// definitions belong to OfferDefinitionsCollection; the queue only points at them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brevok::OfferSystem {

class OfferDefinition;

class OfferPresentationQueue {
public:
    OfferPresentationQueue() = default;
    OfferPresentationQueue(const OfferPresentationQueue&) = delete;
    OfferPresentationQueue& operator=(const OfferPresentationQueue&) = delete;

    // Appends to the offer's placement list, then orders the list by priority and id (stable).
    void Enqueue(OfferDefinition& definition);
    // Takes the offer out of its placement's list when it is there.
    void Remove(const OfferDefinition& definition);
    [[nodiscard]] bool HasOffers(std::string_view placement) const;
    // Takes the first offer of the placement out and returns it; the caller checks HasOffers first.
    OfferDefinition& Peek(std::string_view placement);
    // As Peek; false when the placement has no offers.
    bool TryPeek(std::string_view placement, OfferDefinition*& definition);
    // The number of placements that have a list.
    [[nodiscard]] int Count() const { return static_cast<int>(_queues.size()); }
    // The queued offers of a placement, in order (empty when none).
    [[nodiscard]] const std::vector<OfferDefinition*>& OffersOf(std::string_view placement) const;

private:
    std::map<std::string, std::vector<OfferDefinition*>, std::less<>> _queues;
};

}  // namespace brevok::OfferSystem
