/*
 * Checks version texts with RemoteConfigsValidator::TryParseVersion, so a text accepted here is
 * one that the validator can compare. Check adds an error log on failure.
 */
#include "app/remote_configs/VersionStringAttribute.h"

#include <array>
#include <string>

#include "app/remote_configs/RemoteConfigsValidator.h"
#include "platform/core/Log.h"

namespace Quenby::RemoteConfigs {

bool VersionStringAttribute::IsValid(std::string_view text) {
    // Needed only as the parser's output; the numbers are dropped.
    std::array<int, 4> components{};
    return RemoteConfigsValidator::TryParseVersion(text, components);
}

bool VersionStringAttribute::Check(std::string_view text, std::string_view source, std::string_view field) {
    if (IsValid(text)) {
        return true;
    }
    platform::Log::Error("VersionStringAttribute", "Check",
                         std::string(source) + ": '" + std::string(field) + "' = '" + std::string(text) +
                             "': " + std::string(ErrorMessage));
    return false;
}

}  // namespace Quenby::RemoteConfigs
