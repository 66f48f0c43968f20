// How many ad impressions the social back end sums into one cumulative purchase event. 30 until the
// remote value arrives (SocialAnalyticsRemoteConfig); 0 or less sends one per impression.
#pragma once

namespace Dravik::Analytics {

class SocialAnalyticsCumulativeRevenue final {
public:
    static constexpr int DefaultAdsCumulativeAmount = 30;

    [[nodiscard]] int AdsCumulativeAmount() const { return _adsCumulativeAmount; }
    void SetAdsCumulativeAmount(int amount) { _adsCumulativeAmount = amount; }

private:
    int _adsCumulativeAmount = DefaultAdsCumulativeAmount;
};

}  // namespace Dravik::Analytics
