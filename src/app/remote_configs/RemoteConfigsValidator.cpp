/*
 * Parses dotted version texts, compares them, and uses the result to decide whether a value set
 * suits the app version held here. A set's minimum comes either from the storage managers through
 * TryGetMinAppVersion or straight from a map of texts. Both routes end in IsValuesValidByVersion,
 * but they treat a missing minimum differently.
 */
#include "app/remote_configs/RemoteConfigsValidator.h"

#include <charconv>

#include "app/remote_configs/RemoteConfigStorageManager.h"

namespace Quenby::RemoteConfigs {

bool RemoteConfigsValidator::TryParseVersion(std::string_view text, std::array<int, 4>& components) {
    // Starting at -1 ranks a missing component below 0: 1.2 becomes 1, 2, -1, -1 and so compares
    // lower than 1.2.0.
    std::array<int, 4> parsed{-1, -1, -1, -1};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        // Refuses a fifth component and any empty one. For "1." the second pass starts at the end
        // of the text, where substr still yields an empty part.
        if (count == parsed.size() || part.empty()) {
            return false;
        }
        // from_chars would accept a leading minus sign, so digits are checked first. It still has
        // to catch overflow, as with 2147483648.
        for (char c : part) {
            if (c < '0' || c > '9') {
                return false;
            }
        }
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) {
            return false;
        }
        parsed[count++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (count < 2) {
        return false;
    }
    components = parsed;
    return true;
}

int RemoteConfigsValidator::CompareVersions(std::string_view a, std::string_view b) {
    std::array<int, 4> first{};
    std::array<int, 4> second{};
    const bool firstParses = TryParseVersion(a, first);
    const bool secondParses = TryParseVersion(b, second);
    if (firstParses && secondParses) {
        for (std::size_t i = 0; i < first.size(); ++i) {
            if (first[i] != second[i]) {
                return first[i] < second[i] ? -1 : 1;
            }
        }
        return 0;
    }
    if (firstParses) {
        return 1;
    }
    return secondParses ? -1 : 0;
}

bool RemoteConfigsValidator::TryGetMinAppVersion(std::span<RemoteConfigStorageManager* const> managers,
                                                 EStoragesState state, std::string& version) {
    for (const RemoteConfigStorageManager* manager : managers) {
        const RemoteConfigsStorage* set = manager->FindConfigs(state);
        // HasString tells a declared but empty text from an absent key; the empty one ends the
        // search too.
        if (set != nullptr && set->HasString(MinAppVersionKey)) {
            version = set->GetString(MinAppVersionKey, {});
            return true;
        }
    }
    version.clear();
    return false;
}

bool RemoteConfigsValidator::IsValuesValid(std::span<RemoteConfigStorageManager* const> managers,
                                           EStoragesState state) const {
    // If no manager declares the key, minimum stays empty and does not parse. The comparison then
    // gives 1 or 0, so the set counts as valid, whereas the overload taking texts returns false.
    std::string minimum;
    (void)TryGetMinAppVersion(managers, state, minimum);
    return IsValuesValidByVersion(minimum);
}

bool RemoteConfigsValidator::IsValuesValid(const RemoteConfigTexts& texts) const {
    auto found = texts.find(MinAppVersionKey);
    return found != texts.end() && IsValuesValidByVersion(found->second);
}

bool RemoteConfigsValidator::IsValuesValidByVersion(std::string_view minAppVersion) const {
    return CompareVersions(_appVersion, minAppVersion) >= 0;
}

int RemoteConfigsValidator::CompareVersions(std::span<RemoteConfigStorageManager* const> managers,
                                            EStoragesState stateA, EStoragesState stateB) {
    std::string a;
    std::string b;
    (void)TryGetMinAppVersion(managers, stateA, a);
    (void)TryGetMinAppVersion(managers, stateB, b);
    return CompareVersions(a, b);
}

}  // namespace Quenby::RemoteConfigs
