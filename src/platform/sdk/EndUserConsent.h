// The platform's end-user consent state: the ads intent and the analytics intent, each granted or
// denied, which the purchasing and analytics services read. Unknown until the game sets it.
// One per app (bound in the project container); main thread only.
#pragma once

namespace platform {

class EndUserConsent {
public:
    enum class Intent { Unknown = 0, Granted = 1, Denied = 2 };

    void SetAdsIntent(Intent intent) { _ads = intent; }
    void SetAnalyticsIntent(Intent intent) { _analytics = intent; }
    [[nodiscard]] Intent AdsIntent() const { return _ads; }
    [[nodiscard]] Intent AnalyticsIntent() const { return _analytics; }

private:
    Intent _ads = Intent::Unknown;
    Intent _analytics = Intent::Unknown;
};

}  // namespace platform
