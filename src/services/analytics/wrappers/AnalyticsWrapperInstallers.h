// The wrapper installers: attribution, social, cloud, short video, and mediation (which binds
// nothing). Each binds its wrapper to its interfaces as one eager instance; the attribution and cloud
// installers also register their purchase-revenue settings with the revenue dispatcher, and the
// attribution one binds the install-source handler. The SDK
// stand-ins and the SDK start-up objects the wrappers need are bound by their own installers.
#pragma once

#include "platform/di/Container.h"
#include "services/analytics/revenue/IapRevenueSettings.h"
#include "services/analytics/wrappers/BaseAnalyticsWrapperAssetInstaller.h"

namespace Dravik::Analytics {

class AttributionAnalyticsWrapperAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    explicit AttributionAnalyticsWrapperAssetInstaller(IapRevenueSettings iapRevenue = {})
        : _iapRevenue(iapRevenue) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    IapRevenueSettings _iapRevenue;
};

class SocialAnalyticsWrapperAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

class CloudAnalyticsAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    explicit CloudAnalyticsAssetInstaller(IapRevenueSettings iapRevenue = {},
                                          IapRevenueSettings sendPaymentSucceed = {})
        : _iapRevenue(iapRevenue), _sendPaymentSucceed(sendPaymentSucceed) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    IapRevenueSettings _iapRevenue;
    IapRevenueSettings _sendPaymentSucceed;
};

class ShortVideoAnalyticsWrapperAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

class MediationAnalyticsAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    void InstallBindings(platform::di::Container&) override {}
};

}  // namespace Dravik::Analytics
