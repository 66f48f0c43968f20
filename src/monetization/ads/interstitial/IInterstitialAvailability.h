// One way of deciding whether the game may show an interstitial now. The service asks the four
// checks in this order and stops at the first false.
#pragma once

#include <string_view>

namespace brevok::Modules::Ads {

class IInterstitialAvailability {
public:
    virtual ~IInterstitialAvailability() = default;
    [[nodiscard]] virtual bool CouldShowInterstitialByPlacement(std::string_view placement) const = 0;
    [[nodiscard]] virtual bool CouldShowInterstitialByGameData() const = 0;
    [[nodiscard]] virtual bool CouldShowInterstitialByRequestCount(int requestCount) const = 0;
    [[nodiscard]] virtual bool CouldShowInterstitialByAdData() const = 0;
};

// The base of the two strategies.
class BaseInterstitialAvailabilityStrategy : public IInterstitialAvailability {
public:
    bool CouldShowInterstitialByPlacement(std::string_view placement) const override = 0;
    bool CouldShowInterstitialByGameData() const override = 0;
    bool CouldShowInterstitialByRequestCount(int requestCount) const override = 0;
    bool CouldShowInterstitialByAdData() const override = 0;
};

}  // namespace brevok::Modules::Ads
