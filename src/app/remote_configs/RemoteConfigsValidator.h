// Decides whether a value set is meant for this build, by the text key "rc_min_app_version" (the
// lowest app version a set is for, declared in one storage's defaults).
//
// Version text: two to four non-negative integers joined by "." (1.2, 1.2.3, 1.2.3.4); compared
// component by component, a missing component lower than any present one (1.2 < 1.2.0). Anything else
// (empty, "1", "1.2-beta") does not parse. Holds only the app version; main thread or any.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/remote_configs/EStoragesState.h"
#include "app/remote_configs/RemoteConfigsStorage.h"
#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {

class RemoteConfigStorageManager;

class RemoteConfigsValidator final {
public:
    static constexpr std::string_view MinAppVersionKey = "rc_min_app_version";

    using Inject = platform::di::Inject<std::string>;
    // appVersion is the build's version text.
    explicit RemoteConfigsValidator(std::string appVersion) : _appVersion(std::move(appVersion)) {}

    [[nodiscard]] const std::string& AppVersion() const { return _appVersion; }

    // The key's text in the first manager (array order) whose set for state exists and declares it;
    // false and empty text when none does.
    [[nodiscard]] static bool TryGetMinAppVersion(std::span<RemoteConfigStorageManager* const> managers,
                                                  EStoragesState state, std::string& version);
    [[nodiscard]] bool IsValuesValid(std::span<RemoteConfigStorageManager* const> managers,
                                     EStoragesState state) const;
    // False when texts has no "rc_min_app_version"; otherwise as IsValuesValidByVersion.
    [[nodiscard]] bool IsValuesValid(const RemoteConfigTexts& texts) const;
    // The app version is not below minAppVersion (an unparsable minimum passes against a parsable app
    // version).
    [[nodiscard]] bool IsValuesValidByVersion(std::string_view minAppVersion) const;
    [[nodiscard]] static int CompareVersions(std::span<RemoteConfigStorageManager* const> managers,
                                             EStoragesState stateA, EStoragesState stateB);
    // Both parse: negative, 0 or positive as a < b, a == b, a > b. Only a parses: 1. a does not parse:
    // -1 when b parses, else 0.
    [[nodiscard]] static int CompareVersions(std::string_view a, std::string_view b);

    // Up to four components; a missing one is -1.
    [[nodiscard]] static bool TryParseVersion(std::string_view text, std::array<int, 4>& components);

private:
    std::string _appVersion;
};

}  // namespace Quenby::RemoteConfigs
