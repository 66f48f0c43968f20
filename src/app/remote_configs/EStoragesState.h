// Which value set the remote-configuration getters read: the build's defaults, the copy saved by an
// earlier session, or the values fetched in this one. Compared numerically against the highest state
// the app currently allows.
#pragma once

#include <cstdint>
#include <string_view>

namespace Quenby::RemoteConfigs {

enum class EStoragesState : std::int32_t { None = 0, Default = 1, Saved = 2, Remote = 3 };

// "None", "Default", "Saved" or "Remote"; an unnamed value gives "None".
[[nodiscard]] constexpr std::string_view StateName(EStoragesState state) {
    switch (state) {
        case EStoragesState::Default:
            return "Default";
        case EStoragesState::Saved:
            return "Saved";
        case EStoragesState::Remote:
            return "Remote";
        case EStoragesState::None:
            break;
    }
    return "None";
}

}  // namespace Quenby::RemoteConfigs
