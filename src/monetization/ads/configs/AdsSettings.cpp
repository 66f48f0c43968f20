#include "monetization/ads/configs/AdsSettings.h"

#include <set>
#include <string>
#include <type_traits>

#include "platform/core/Log.h"

namespace Dravik::Ads {
namespace {

// Reads the fields of one object in turn; on leaving, every key it was not asked for is logged.
class Fields {
public:
    Fields(const nlohmann::json& record, std::string source) : _record(record), _source(std::move(source)) {
        if (!_record.is_object() && !_record.is_null()) {
            platform::Log::Warning("AdsSettings", "Load", _source + ": expected an object");
        }
    }
    ~Fields() {
        if (!_record.is_object()) {
            return;
        }
        for (const auto& [key, value] : _record.items()) {
            if (_known.count(key) == 0) {
                platform::Log::Warning("AdsSettings", "Load",
                                       _source + ": unknown key '" + key + "' skipped");
            }
        }
    }
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    template <class T>
    void Read(const char* key, T& out) {
        _known.insert(key);
        if (!_record.is_object() || !_record.contains(key)) {
            return;
        }
        const nlohmann::json& value = _record.at(key);
        const bool fits = std::is_same_v<T, bool>          ? value.is_boolean()
                          : std::is_same_v<T, std::string> ? value.is_string()
                                                           : value.is_number();
        if (!fits) {
            platform::Log::Warning("AdsSettings", "Load",
                                   _source + ": '" + key + "' has the wrong type; default kept");
            return;
        }
        out = value.get<T>();
    }
    // A number that must not be negative.
    void ReadSeconds(const char* key, double& out) {
        double value = out;
        Read(key, value);
        if (value < 0.0) {
            platform::Log::Warning("AdsSettings", "Load",
                                   _source + ": '" + key + "' is negative; default kept");
            return;
        }
        out = value;
    }
    [[nodiscard]] const nlohmann::json& Child(const char* key) {
        _known.insert(key);
        static const nlohmann::json empty;
        return _record.is_object() && _record.contains(key) ? _record.at(key) : empty;
    }
    [[nodiscard]] const std::string& Source() const { return _source; }

private:
    const nlohmann::json& _record;
    std::string _source;
    std::set<std::string> _known;
};

void ReadMediation(Fields& fields, Mediation::MediationAdConfig& config) {
    fields.Read("name", config._name);
    fields.Read("androidInterstitialAdUnitId", config._androidInterstitialAdUnitId);
    fields.Read("androidRewardedAdUnitId", config._androidRewardedAdUnitId);
    fields.Read("androidBannerAdUnitId", config._androidBannerAdUnitId);
    fields.Read("iOSInterstitialAdUnitId", config._iOSInterstitialAdUnitId);
    fields.Read("iOSRewardedAdUnitId", config._iOSRewardedAdUnitId);
    fields.Read("iOSBannerAdUnitId", config._iOSBannerAdUnitId);
    fields.Read("isDebugLogs", config._isDebugLogs);
    fields.Read("isShowMediationDebugger", config._isShowMediationDebugger);
    fields.ReadSeconds("rewardGraceSeconds", config._rewardGraceSeconds);
    const nlohmann::json& color = fields.Child("bannerBackgroundColor");
    if (color.is_array() && color.size() == 4) {
        for (std::size_t i = 0; i < 4; ++i) {
            if (color[i].is_number()) {
                config._bannerBackgroundColor[i] = color[i].get<float>();
            }
        }
    } else if (!color.is_null()) {
        platform::Log::Warning(
            "AdsSettings", "Load",
            fields.Source() + ": 'bannerBackgroundColor' must be four numbers; white kept");
    }
}

void ReadNetwork(Fields& fields, AdditionalNetworkConfig& config) {
    fields.Read("enabledInEditor", config._enabledInEditor);
    fields.Read("useInterstitial", config._useInterstitial);
    fields.Read("ignoreInterstitialAdRevenueEvents", config._ignoreInterstitialAdRevenueEvents);
    fields.Read("androidInterstitialAdId", config._androidInterstitialAdId);
    fields.Read("iosInterstitialAdId", config._iosInterstitialAdId);
    fields.Read("useRewarded", config._useRewarded);
    fields.Read("ignoreRewardAdRevenueEvents", config._ignoreRewardAdRevenueEvents);
    fields.Read("androidRewardAdId", config._androidRewardAdId);
    fields.Read("iosRewardAdId", config._iosRewardAdId);
    fields.Read("useBanner", config._useBanner);
    fields.Read("ignoreBannerAdRevenueEvents", config._ignoreBannerAdRevenueEvents);
    fields.Read("androidBannerAdId", config._androidBannerAdId);
    fields.Read("iosAdBannerId", config._iosAdBannerId);
    fields.Read("androidAppId", config._androidAppId);
    fields.Read("iOSAppId", config._iOSAppId);
    fields.Read("useGeoLocation", config._useGeoLocation);
}

void ReadMediationSdk(Fields& fields, platform::AdsMediationSdk::Options& options) {
    fields.Read("countryCode", options.countryCode);
    fields.Read("networkName", options.networkName);
    fields.ReadSeconds("startDelaySeconds", options.standIn.startDelaySeconds);
    fields.ReadSeconds("loadDelaySeconds", options.loadDelaySeconds);
    fields.ReadSeconds("displayDelaySeconds", options.displayDelaySeconds);
    fields.ReadSeconds("testAdSeconds", options.testAdSeconds);
    fields.ReadSeconds("headlessAnswerSeconds", options.headlessAnswerSeconds);
    fields.Read("rewardAfterHidden", options.rewardAfterHidden);
    fields.ReadSeconds("interstitialRevenue", options.interstitialRevenue);
    fields.ReadSeconds("rewardedRevenue", options.rewardedRevenue);
    fields.ReadSeconds("bannerRevenue", options.bannerRevenue);
    std::string answer;
    fields.Read("headlessAnswer", answer);
    using Answer = platform::AdsMediationSdk::HeadlessAnswer;
    if (answer == "watch") {
        options.headlessAnswer = Answer::Watch;
    } else if (answer == "close") {
        options.headlessAnswer = Answer::Close;
    } else if (answer == "fail_display") {
        options.headlessAnswer = Answer::FailDisplay;
    } else if (answer == "never") {
        options.headlessAnswer = Answer::Never;
    } else if (!answer.empty()) {
        platform::Log::Warning("AdsSettings", "Load",
                               fields.Source() + ": 'headlessAnswer' '" + answer +
                                   "' is not one of watch, close, fail_display, never; watch kept");
    }
}

void ReadPreBidSdk(Fields& fields, platform::PreBidSdk::Options& options) {
    fields.ReadSeconds("bidDelaySeconds", options.bidDelaySeconds);
    fields.ReadSeconds("bidPrice", options.bidPrice);
}

}  // namespace

AdsSettings AdsSettings::Load(const nlohmann::json& record, std::string_view source) {
    AdsSettings settings;
    const std::string where(source);
    Fields root(record, where);
    {
        Fields fields(root.Child("mediation"), where + ": mediation");
        ReadMediation(fields, settings.mediation);
    }
    {
        Fields fields(root.Child("preBid"), where + ": preBid");
        ReadNetwork(fields, settings.preBid);
    }
    {
        Fields fields(root.Child("mediationSdk"), where + ": mediationSdk");
        ReadMediationSdk(fields, settings.mediationSdk);
    }
    {
        Fields fields(root.Child("preBidSdk"), where + ": preBidSdk");
        ReadPreBidSdk(fields, settings.preBidSdk);
    }
    {
        Fields fields(root.Child("rewards"), where + ": rewards");
        fields.ReadSeconds("requestTimeLimitSeconds", settings.rewards.requestTimeLimitSeconds);
    }
    return settings;
}

}  // namespace Dravik::Ads
