// What the app frame asks of the ads feature: whether the player owns the no-ads product. The
// ads feature binds its controller here; until it does, NoAdsNotOwnedStatus answers false.
#pragma once

namespace project::Connectivity {

class IAdsPurchaseStatus {
public:
    virtual ~IAdsPurchaseStatus() = default;
    // True when the player owns the no-ads product; never fails.
    [[nodiscard]] virtual bool IsAdsBought() const = 0;
};

// The answer while no ads feature is bound: the player owns nothing.
class NoAdsNotOwnedStatus final : public IAdsPurchaseStatus {
public:
    [[nodiscard]] bool IsAdsBought() const override { return false; }
};

}  // namespace project::Connectivity
