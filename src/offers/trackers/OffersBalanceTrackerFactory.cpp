/*
 * Turns a condition type and its text fields into a config object. The type is looked up in a
 * registry built on first use, the class found there makes a default config, and SetupField then
 * parses each value and hands it to the matching virtual setter. CreateConfig lets errors reach
 * its caller, while CreateConfigFromRecord does the same work from JSON but logs the problem and
 * returns null. The only shared state is the registry, which does not change once built.
 */
#include "offers/trackers/OffersBalanceTrackerFactory.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "offers/trackers/OfferConditionTypeNames.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/core/Log.h"

namespace brevok::OfferSystem::BalanceSheets {

namespace {

using ConfigMaker = std::shared_ptr<BaseOfferTrackerConfig> (*)();

// Gives every config class the same plain function signature, so that classes of different types
// fit into one constexpr array of pointers.
template <class T>
std::shared_ptr<BaseOfferTrackerConfig> Make() {
    return std::make_shared<T>();
}

// Every config class the sheet can build, in registration order.
constexpr ConfigMaker ConfigClasses[] = {
    &Make<OfferTargetCurrencyAmountConfig>,
    &Make<OfferTargetForcedAdsConfig>,
    &Make<OfferTargetMainLevelConfig>,
    &Make<OfferTargetMinClientVersionConfig>,
    &Make<OfferTargetPayerStatusConfig>,
    &Make<OfferTargetAlbumActiveConfig>,
    &Make<OfferTargetSkinPayoutNotObtainedConfig>,
    &Make<OfferTriggerAdShownConfig>,
    &Make<OfferTriggerCurrencySpentConfig>,
    &Make<OfferTriggerLevelProgressionConfig>,
    &Make<OfferTriggerLevelProgressionConsecutiveConfig>,
    &Make<OfferTriggerPurchasedOfferConfig>,
    &Make<OfferTriggerSessionStartConfig>,
    &Make<OfferTriggerAlbumEndingConfig>,
};

// Pairs a type with the function that makes its config. A function is stored and not a config, so
// each lookup yields a fresh object that the caller can change without touching another condition.
struct Registration {
    EOfferConditionType type;
    ConfigMaker make;
};

// Built once: each class instantiated once and filed under the type it reports; the first keeps a type.
const std::vector<Registration>& Registry() {
    // A function-local static is initialised once, at the first call, even when several threads
    // arrive together.
    static const std::vector<Registration> registry = [] {
        std::vector<Registration> entries;
        for (ConfigMaker make : ConfigClasses) {
            // The type is known only to the object's GetId, so a throwaway config is made just to
            // ask for it. The config constructors and GetId therefore run while the registry is
            // still being built and must not call back into it.
            const EOfferConditionType type = make()->GetId();
            const bool taken = std::any_of(entries.begin(), entries.end(),
                                           [type](const Registration& entry) { return entry.type == type; });
            if (!taken) {
                entries.push_back({type, make});
            }
        }
        return entries;
    }();
    return registry;
}

// Narrows the view from both ends without copying; text made only of blanks ends up empty.
std::string_view Trim(std::string_view text) {
    // The cast matters because std::isspace is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Puts the field's name and the original text into the error, so a bad cell can be found from the
// message alone.
int ParseIntOrThrow(std::string_view text, EOfferFieldType field) {
    int value = 0;
    if (!OffersBalanceTrackerFactory::TryParseInt(text, value)) {
        throw std::invalid_argument(std::string(EOfferFieldTypeName(field)) + ": '" + std::string(text) +
                                    "' is not a whole number");
    }
    return value;
}

}  // namespace

std::shared_ptr<BaseOfferTrackerConfig> OffersBalanceTrackerFactory::CreateTrackerConfigByType(
    EOfferConditionType type) {
    for (const Registration& entry : Registry()) {
        if (entry.type == type) {
            return entry.make();
        }
    }
    throw std::out_of_range("conditionType: No config type associated with this condition.");
}

std::shared_ptr<BaseOfferTrackerConfig> OffersBalanceTrackerFactory::CreateConfig(
    EOfferConditionType type, std::span<const OfferConditionField> lines) {
    std::shared_ptr<BaseOfferTrackerConfig> config = CreateTrackerConfigByType(type);
    // If a line throws, the half-filled config is dropped with the exception and the caller gets
    // none. The line values are views, so their text must stay alive until this call returns.
    for (const OfferConditionField& line : lines) {
        SetupField(*config, line.field, line.value);
    }
    return config;
}

void OffersBalanceTrackerFactory::SetupField(BaseOfferTrackerConfig& config, EOfferFieldType field,
                                             std::string_view value) {
    // Each case leaves the function, so only a number outside the enum, for instance one cast from
    // an int, reaches the throw at the end. With no default label, a compiler can warn when a new
    // field is added without a case.
    switch (field) {
        case EOfferFieldType::NONE:
            return;
        case EOfferFieldType::AMOUNT:
            config.SetAmount(ParseIntOrThrow(value, field));
            return;
        case EOfferFieldType::COUNT:
            config.SetCount(ParseIntOrThrow(value, field));
            return;
        case EOfferFieldType::VERSION: {
            // The parsed version serves only as a check. The config gets the original text, which
            // OfferTargetMinClientVersionConfig parses again in MinVersion.
            Dravik::AppInfo::AppVersion version;
            // A version the tracker could not read would end the offer's loop at its start.
            if (!Dravik::AppInfo::AppVersion::TryParse(value, version)) {
                throw std::invalid_argument("VERSION: '" + std::string(value) + "' is not a version");
            }
            config.SetVersion(std::string(value));
            return;
        }
        case EOfferFieldType::STATUS: {
            bool status = false;
            if (!TryParseBool(value, status)) {
                throw std::invalid_argument("STATUS: '" + std::string(value) + "' is not True or False");
            }
            config.SetStatus(status);
            return;
        }
        case EOfferFieldType::ID:
            config.SetId(std::string(value));
            return;
        // ACTION and TYPE pass the name on unparsed, because each config knows its own enum.
        // OfferTargetMainLevelConfig, for example, throws when the name is not an equality
        // operator.
        case EOfferFieldType::ACTION:
            config.SetEnumAction(std::string(value));
            return;
        case EOfferFieldType::TYPE:
            config.SetEnumType(std::string(value));
            return;
        case EOfferFieldType::VALUE:
            config.SetValue(ParseIntOrThrow(value, field));
            return;
    }
    throw std::out_of_range("fieldType: " + std::to_string(static_cast<int>(field)) + " is no field");
}

std::shared_ptr<BaseOfferTrackerConfig> OffersBalanceTrackerFactory::CreateConfigFromRecord(
    const nlohmann::json& record, const std::string& source) {
    try {
        // The order of the tests matters: indexing a const JSON object with an absent key is
        // undefined, so contains must come before the lookup.
        if (!record.is_object() || !record.contains("type") || !record["type"].is_string()) {
            throw std::invalid_argument("a condition needs a \"type\" name");
        }
        const std::string typeName = record["type"].get<std::string>();
        const std::optional<EOfferConditionType> type = ParseOfferConditionType(typeName);
        if (!type) {
            throw std::invalid_argument("type: '" + typeName + "' is no condition type");
        }
        std::shared_ptr<BaseOfferTrackerConfig> config = CreateTrackerConfigByType(*type);
        // A record without "fields" is accepted and yields the config with its defaults.
        if (record.contains("fields")) {
            for (const nlohmann::json& line : record["fields"]) {
                const std::string fieldName = line.value("field", std::string());
                const auto& names = EOfferFieldTypeNames();
                const auto found = std::find_if(names.begin(), names.end(),
                                                [&](const auto& entry) { return entry.first == fieldName; });
                if (found == names.end()) {
                    throw std::invalid_argument("field: '" + fieldName + "' is no field");
                }
                // The value must be a JSON string: {"field": "VALUE", "value": "2"} works, while a
                // bare 2 makes the JSON library throw a type error, and the whole record then ends
                // as null.
                SetupField(*config, found->second, line.value("value", std::string()));
            }
        }
        return config;
    } catch (const std::exception& error) {
        platform::Log::Error("OffersBalanceTrackerFactory", "CreateConfigFromRecord",
                             source + ": " + error.what());
        return nullptr;
    }
}

bool OffersBalanceTrackerFactory::TryParseInt(std::string_view text, int& value) {
    text = Trim(text);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    if (text.empty()) {
        return false;
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Parsing must use up the whole text: " 12 " gives 12 after trimming, "12a" stops at the "a"
    // and fails, and a number too large for int fails with a range error. In each failure value
    // keeps what it held before.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

bool OffersBalanceTrackerFactory::TryParseBool(std::string_view text, bool& value) {
    const auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        // The sizes are compared first because this form of std::equal reads as many characters
        // from b as a has. Blanks are not trimmed here, so " true" is refused although TryParseInt
        // would take " 1".
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    if (equalsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (equalsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

}  // namespace brevok::OfferSystem::BalanceSheets
