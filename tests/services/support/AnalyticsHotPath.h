// The analytics hot path as the game runs it, for the allocation test and the benchmark: the
// facade with eight common-parameter providers and all four back ends (real wrappers over started
// SDK stand-ins writing JSON lines into a folder), and one typical event record. Header-only so the
// benchmark, which does not link the test support library, can use it too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/analytics/wrappers/AttributionAnalyticsWrapper.h"
#include "services/analytics/wrappers/CloudAnalyticsWrapper.h"
#include "services/analytics/wrappers/IAttributionSdkInitializer.h"
#include "services/analytics/wrappers/ShortVideoAnalyticsWrapper.h"
#include "services/analytics/wrappers/SocialAnalyticsWrapper.h"

namespace services_testing {

using namespace Dravik::Analytics;

// Supplies the two state answers that the SDK initializer interfaces have in common, always
// "ready". An interface that asks for nothing more can be used with it directly; the attribution
// one has further methods and gets a subclass.
template <class Interface>
class StartedSdkInitializer : public Interface {
public:
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
};

class StartedAttributionInitializer final : public StartedSdkInitializer<IAttributionSdkInitializer> {
public:
    [[nodiscard]] bool HasConversionData() const override { return false; }
    [[nodiscard]] const nlohmann::json& ConversionDataDictionary() const override { return _data; }

private:
    // Returned by reference, so it has to be a member. It starts as an empty JSON object because a
    // default-constructed value would be null.
    nlohmann::json _data = nlohmann::json::object();
};

// A provider with a few parameters of the kinds the game's providers write.
class SampleCommonProvider final : public BaseCommonEventsDataProvider {
public:
    SampleCommonProvider(CommonEventsDataController& controller, int index)
        : BaseCommonEventsDataProvider(controller), _record(index) {}

protected:
    bool TryAddEventsDataInternal(AnalyticsEventsList& eventsData) override {
        // Adds the address of the provider's own record and builds nothing per event. The pointer
        // is good only while the provider lives at the same place.
        eventsData.push_back(&_record);
        return true;
    }

private:
    class Record final : public BaseAnalyticsEventData {
    public:
        // The keys, such as "common_count_3", are put together once here, so that the cost of
        // building strings does not appear in each measured event. The index keeps the providers'
        // keys apart.
        explicit Record(int index)
            : _count("common_count_" + std::to_string(index)),
              _name("common_name_" + std::to_string(index)) {}
        void GetData(AnalyticsParameters& data) const override {
            // The explicit integer types here and in LevelFinishRecord decide which kind of value
            // Set receives, whatever the width of a plain int.
            data.Set(_count, std::int32_t{42});
            // At 43 characters it does not fit the inline buffer of the common std::string
            // implementations, so a copy into a fresh string would have to allocate and would show
            // up in the allocation test.
            data.Set(_name, "a value longer than the small-string buffer");
        }

    private:
        std::string _count;
        std::string _name;
    };
    Record _record;
};

// Seven parameters mixing 32-bit and 64-bit integers, a float and text. It has no state, so the
// same instance can be sent again and again.
class LevelFinishRecord final : public BaseAnalyticsEventData {
public:
    void GetData(AnalyticsParameters& data) const override {
        data.Set("level", std::int32_t{12});
        data.Set("stage", std::int32_t{3});
        data.Set("result", "win");
        data.Set("mode", "main_saga");
        data.Set("time", 95.5f);
        data.Set("try_num", std::int64_t{4});
        data.Set("placement", "result_window_after_the_battle");
    }
};

// Everything that costs setup happens in the constructor: SDKs first, then the wrappers over them,
// then the dispatcher and the facade, and the common providers last. After that, TrackOne can be
// called repeatedly and measured without the setup.
class AnalyticsHotPath {
public:
    // Each provider writes two parameters, so an event carries 16 common ones on top of its own 7,
    // 23 in all.
    static constexpr int ProviderCount = 8;
    // ATTRIBUTION and CLOUD take events; the social and short-video back ends take ad revenue only.
    static constexpr EAnalytic EventMask = EAnalytic::ATTRIBUTION | EAnalytic::CLOUD;

    explicit AnalyticsHotPath(const std::filesystem::path& folder) {
        platform::SdkStandInOptions options;
        options.folder = folder;
        // 4 shifted left by 20 bits is 4,194,304 bytes, or 4 MiB. The same options go to all four
        // SDKs, so they share the folder and the limit.
        options.maxFileBytes = 4u << 20;
        _attributionSdk = std::make_unique<platform::AttributionSdk>(_loop, options);
        _socialSdk = std::make_unique<platform::SocialSdk>(_loop, options);
        _cloudSdk = std::make_unique<platform::CloudAnalyticsSdk>(_loop, options);
        _shortVideoSdk = std::make_unique<platform::ShortVideoSdk>(_loop, options);
        _attributionSdk->Start();
        _socialSdk->Start();
        _cloudSdk->Start();
        _shortVideoSdk->Start();
        // Runs one frame of a sixtieth of a second after all the starts, so that work they put on
        // the loop gets its turn before the wrappers are built.
        _loop.Step(1.0 / 60.0);

        _attribution = std::make_unique<AttributionAnalyticsWrapper>(_attributionInit, *_attributionSdk);
        _social = std::make_unique<SocialAnalyticsWrapper>(_socialInit, *_socialSdk, _store, _cumulative);
        _cloud = std::make_unique<CloudAnalyticsWrapper>(_cloudInit, *_cloudSdk);
        _shortVideo = std::make_unique<ShortVideoAnalyticsWrapper>(_shortVideoInit, *_shortVideoSdk);
        // Plain pointers to wrappers owned by the members below. The list is needed twice, by the
        // dispatcher and by the facade, so it must not be moved into the first.
        std::vector<IAnalyticsWrapper*> wrappers{_attribution.get(), _social.get(), _cloud.get(),
                                                 _shortVideo.get()};
        _dispatcher = std::make_unique<IapRevenueDispatcher>(
            wrappers, std::vector<IapRevenueDispatcher::Registration*>{}, _clock);
        _analytic = std::make_unique<Analytic>(wrappers, _common, *_dispatcher);
        for (int i = 0; i < ProviderCount; ++i) {
            // Held through unique_ptr so that a provider keeps its address when the vector grows;
            // the events list is given pointers to the record inside it.
            _providers.push_back(std::make_unique<SampleCommonProvider>(_common, i));
            // Called once the provider is fully built, when virtual calls from the base already
            // reach the derived class.
            _providers.back()->Initialize();
        }
    }

    // One event as a feature sends it: its own record, common data appended.
    void TrackOne() { _analytic->TrackEvent("level_finish", EventMask, &_record, true); }

    // The reference is valid only as long as this object lives.
    [[nodiscard]] platform::CloudAnalyticsSdk& CloudSdk() { return *_cloudSdk; }
    [[nodiscard]] platform::AttributionSdk& AttributionSdk() { return *_attributionSdk; }

private:
    // The order of the members is also the order of their lifetimes, the last being destroyed
    // first. The providers and the facade go before the common data controller, the wrappers
    // before their SDKs, and the SDKs before the loop and the clock. Moving a member can leave
    // another one holding a reference to something already gone.
    platform::Clock _clock;
    platform::FrameLoop _loop{_clock};
    platform::InMemorySettingsStore _store;
    SocialAnalyticsCumulativeRevenue _cumulative;
    StartedAttributionInitializer _attributionInit;
    StartedSdkInitializer<ICloudSdkInitializer> _cloudInit;
    StartedSdkInitializer<ISocialSdkInitializer> _socialInit;
    StartedSdkInitializer<IShortVideoSdkInitializer> _shortVideoInit;
    std::unique_ptr<platform::AttributionSdk> _attributionSdk;
    std::unique_ptr<platform::SocialSdk> _socialSdk;
    std::unique_ptr<platform::CloudAnalyticsSdk> _cloudSdk;
    std::unique_ptr<platform::ShortVideoSdk> _shortVideoSdk;
    std::unique_ptr<AttributionAnalyticsWrapper> _attribution;
    std::unique_ptr<SocialAnalyticsWrapper> _social;
    std::unique_ptr<CloudAnalyticsWrapper> _cloud;
    std::unique_ptr<ShortVideoAnalyticsWrapper> _shortVideo;
    CommonEventsDataController _common;
    std::unique_ptr<IapRevenueDispatcher> _dispatcher;
    std::unique_ptr<Analytic> _analytic;
    std::vector<std::unique_ptr<SampleCommonProvider>> _providers;
    LevelFinishRecord _record;
};

}  // namespace services_testing
