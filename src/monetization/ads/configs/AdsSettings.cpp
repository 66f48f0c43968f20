/*
 * Turns one JSON record into the ads settings. Load starts from default settings, opens a reader
 * for each named section and lets a helper copy that section's fields into the matching part. Each
 * reader carries a source text that says where a warning came from. A bad banner colour or
 * headless answer is logged and the load goes on.
 */
#include "monetization/ads/configs/AdsSettings.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"

namespace Dravik::Ads {
namespace {

// Every record of the file is read by one of these; its warnings are the settings' own.
class Fields final : public platform::JsonRecordReader {
public:
    // Fixes the log tag, so a caller gives just the record and the text that locates it.
    Fields(const nlohmann::json& record, std::string source)
        : JsonRecordReader(record, std::move(source), "AdsSettings") {}
};

// The keys are the file's format: renaming a config member is harmless, while renaming a key here
// stops existing files from setting it.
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
    // The colour is accepted only as an array of exactly four. Entries are then checked one by
    // one: in [1, "x", 0, 1] the second keeps its earlier value and the other three are set.
    if (color.is_array() && color.size() == 4) {
        for (std::size_t i = 0; i < 4; ++i) {
            if (color[i].is_number()) {
                config._bannerBackgroundColor[i] = color[i].get<float>();
            }
        }
    } else if (!color.is_null()) {
        // Reached by a value of another type or an array of another length, such as three numbers;
        // no component is changed then. A null value is skipped without a warning.
        platform::Log::Warning(
            "AdsSettings", "Load",
            fields.Source() + ": 'bannerBackgroundColor' must be four numbers; white kept");
    }
}

// Android and iOS ids are both read whatever the platform, so choosing between them is left to the
// user of the config.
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
    // The revenues are amounts, not times, but go through the same ReadSeconds call, so whatever
    // checks it makes apply to them too.
    fields.ReadSeconds("interstitialRevenue", options.interstitialRevenue);
    fields.ReadSeconds("rewardedRevenue", options.rewardedRevenue);
    fields.ReadSeconds("bannerRevenue", options.bannerRevenue);
    // Read into a text first because the option is an enum. If it stays empty, the option keeps
    // its value and nothing is logged.
    std::string answer;
    fields.Read("headlessAnswer", answer);
    using Answer = platform::AdsMediationSdk::HeadlessAnswer;
    // The match is exact and case-sensitive: "close" selects Close, while "Close" falls through to
    // the warning.
    if (answer == "watch") {
        options.headlessAnswer = Answer::Watch;
    } else if (answer == "close") {
        options.headlessAnswer = Answer::Close;
    } else if (answer == "fail_display") {
        options.headlessAnswer = Answer::FailDisplay;
    } else if (answer == "never") {
        options.headlessAnswer = Answer::Never;
    } else if (!answer.empty()) {
        // The option is not assigned on this path, so it keeps the value it came in with.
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

// Returns a complete settings object by value; whatever the helpers do not overwrite keeps its
// default.
AdsSettings AdsSettings::Load(const nlohmann::json& record, std::string_view source) {
    AdsSettings settings;
    const std::string where(source);
    Fields root(record, where);
    {
        // The section name is added to the source, so for a source "ads.json" a bad colour is
        // reported under "ads.json: mediation". The block limits this reader to its section, which
        // lets the next one use the same name.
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
        // With a single field to read, this section needs no helper of its own.
        Fields fields(root.Child("rewards"), where + ": rewards");
        fields.ReadSeconds("requestTimeLimitSeconds", settings.rewards.requestTimeLimitSeconds);
    }
    return settings;
}

}  // namespace Dravik::Ads
