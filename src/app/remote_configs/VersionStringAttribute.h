// Marks an authored text field as a version: two to four non-negative integers joined by "." (the
// form RemoteConfigsValidator compares). InfoMessage is the field's help text; Check logs an error
// with ErrorMessage for a text that is no version. Stateless; any thread.
#pragma once

#include <string_view>

namespace Quenby::RemoteConfigs {

struct VersionStringAttribute {
    static constexpr std::string_view InfoMessage =
        "Format: major.minor[.build[.revision]]\n Example: '1.0', '1.2.3', '2.0.0.1'";
    static constexpr std::string_view ErrorMessage =
        "INVALID VERSION FORMAT\nFormat: major.minor[.build[.revision]]\nExample: '1.0', '1.2.3', '2.0.0.1'";

    [[nodiscard]] static bool IsValid(std::string_view text);
    // False, with an error naming source and field, when text is no version.
    static bool Check(std::string_view text, std::string_view source, std::string_view field);
};

}  // namespace Quenby::RemoteConfigs
