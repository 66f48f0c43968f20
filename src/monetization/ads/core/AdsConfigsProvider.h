// The ads library's two developer switches: every interstitial or rewarded request succeeds at
// once without an ad. Off as shipped; only tests and the developer tools switch them on.
#pragma once

#include "platform/di/Inject.h"

namespace Dravik::Ads {

class IAdsDevConfig {
public:
    virtual ~IAdsDevConfig() = default;
    [[nodiscard]] virtual bool IsSkipInterstitials() const = 0;
    [[nodiscard]] virtual bool IsSkipRewarded() const = 0;
};

namespace Configs {

// The library's config: both switches off.
class AdsConfig final : public IAdsDevConfig {
public:
    using Interfaces = platform::di::Interfaces<IAdsDevConfig>;
    [[nodiscard]] bool IsSkipInterstitials() const override { return _isSkipInterstitials; }
    [[nodiscard]] bool IsSkipRewarded() const override { return _isSkipRewarded; }

private:
    bool _isSkipInterstitials = false;
    bool _isSkipRewarded = false;
};

}  // namespace Configs

// The switches as the run sees them: copied from the config, changeable at run time.
class AdsConfigsProvider final {
public:
    using Inject = platform::di::Inject<IAdsDevConfig&>;
    explicit AdsConfigsProvider(IAdsDevConfig& config)
        : _isSkipInterstitials(config.IsSkipInterstitials()), _isSkipRewarded(config.IsSkipRewarded()) {}

    [[nodiscard]] bool IsSkipInterstitials() const { return _isSkipInterstitials; }
    [[nodiscard]] bool IsSkipRewarded() const { return _isSkipRewarded; }
    void SetSkipInterstitials(bool skip) { _isSkipInterstitials = skip; }
    void SetSkipRewarded(bool skip) { _isSkipRewarded = skip; }

private:
    bool _isSkipInterstitials = false;
    bool _isSkipRewarded = false;
};

}  // namespace Dravik::Ads
