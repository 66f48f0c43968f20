// The base of every ad adapter: it keeps the callbacks of the current show request of each kind
// (a new request of a kind replaces all of that kind's slots), hands shows to the concrete
// adapter's Internal operations and gives it the event raisers and the log form
// "<Class>->member: message" (Log and the two-argument Log write nothing).
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "monetization/ads/core/IAdAdapter.h"

namespace Dravik::Ads {

class BaseAdAdapter : public IAdAdapter {
public:
    BaseAdAdapter(const BaseAdAdapter&) = delete;
    BaseAdAdapter& operator=(const BaseAdAdapter&) = delete;

    [[nodiscard]] const std::string& Name() const override { return _name; }
    void Deinitialize() override { InternalDeinitialize(); }
    bool ShowInterstitial(std::string_view placement, AdWatchedCallback success, AdCallback fail,
                          AdCallback completion, AdCallback started, AdCallback clicked) override;
    bool ShowRewarded(std::string_view placement, AdCallback success, AdCallback dismiss, AdCallback fail,
                      AdCallback completion, AdCallback started, AdCallback clicked) override;
    bool ShowBanner(std::string_view placement, AdCallback loaded, AdCallback loadFailed,
                    AdCallback clicked) override;
    bool HideBanner() override { return InternalHideBanner(); }

    [[nodiscard]] bool Logging() const { return _logging; }
    void SetLogging(bool logging) { _logging = logging; }

protected:
    explicit BaseAdAdapter(std::string className) : _className(std::move(className)) {}

    virtual void InternalDeinitialize() = 0;
    virtual bool InternalShowInterstitial(std::string_view placement) = 0;
    virtual bool InternalShowRewarded(std::string_view placement) = 0;
    virtual bool InternalShowBanner(std::string_view placement) = 0;
    virtual bool InternalHideBanner() = 0;

    void SetName(std::string name) { _name = std::move(name); }
    void RaiseInitialized(bool success) { Initialized.Invoke(success); }
    void RaiseVideAdLoaded(EAdType type, const AdRevenueData& data) { VideoAdLoaded.Invoke(type, data); }
    void RaiseVideAdStarted(EAdType type) { VideoAdStarted.Invoke(type); }
    void RaiseVideAdFinished(EAdType type) { VideoAdFinished.Invoke(type); }
    void RaiseAdRevenuePaid(const AdRevenueData& data) { AdRevenuePaid.Invoke(data); }

    void Log(std::string_view) const {}
    void Log(std::string_view, std::string_view) const {}
    void LogWarning(std::string_view member, std::string_view message) const;
    void LogException(std::string_view member, const std::exception& error) const;

    // Runs a slot's callback when there is one.
    static void Call(const AdCallback& callback) {
        if (callback) {
            callback();
        }
    }

    AdWatchedCallback InterstitialSuccessCallback;
    AdCallback InterstitialFailCallback;
    AdCallback InterstitialCompleteCallback;
    AdCallback InterstitialStartedCallback;
    AdCallback InterstitialClickedCallback;
    AdCallback RewardedSuccessCallback;
    AdCallback RewardedDismissCallback;
    AdCallback RewardedFailCallback;
    AdCallback RewardedCompleteCallback;
    AdCallback RewardedStartedCallback;
    AdCallback RewardedClickedCallback;
    AdCallback BannerLoadedCallback;
    AdCallback BannerLoadFailedCallback;
    AdCallback BannerClickedCallback;

private:
    std::string _className;
    std::string _name;
    bool _logging = false;
};

}  // namespace Dravik::Ads
