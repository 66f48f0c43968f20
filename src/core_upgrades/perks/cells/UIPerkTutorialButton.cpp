/*
 * Keeps the button's tutorial parameter in step with the perk it shows, built from type and level:
 * Spawn at level 3 gives "spawn_3". When the parameter changes, the old highlight is faded before
 * the new one is considered.
 */
#include "core_upgrades/perks/cells/UIPerkTutorialButton.h"

#include <algorithm>
#include <cstdio>

#include "app/types/EUpgradeType.h"
#include "core_upgrades/perks/model/PerkItemData.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::CoreUpgrades::Perks {
namespace {

// The type's member name in lower case.
std::string_view LowerCaseName(app::EUpgradeType type) {
    switch (type) {
        case app::EUpgradeType::Start:
            return "start";
        case app::EUpgradeType::Spawn:
            return "spawn";
        case app::EUpgradeType::Limit:
            return "limit";
        case app::EUpgradeType::Speed:
            return "speed";
        case app::EUpgradeType::DuplicateOnSpawn:
            return "duplicateonspawn";
        // None leaves the switch and shares the result "none" with any value outside the enum.
        case app::EUpgradeType::None:
            break;
    }
    return "none";
}

}  // namespace

void UIPerkTutorialButton::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UIPerkTutorialButton>(registry, "UIPerkTutorialButton");
    RegisterAppFields(type);
}

void UIPerkTutorialButton::UpdateContent(const PerkItemData& data) {
    char buffer[48];
    const std::string_view name = LowerCaseName(data.UpgradeType);
    // The name may take 32 of the 48 bytes, and the longest is 16. The rest holds the suffix, at
    // most 13 bytes with its terminator, as in "_-2147483648".
    int length = static_cast<int>(name.copy(buffer, sizeof(buffer) - 16));
    const int written =
        std::snprintf(buffer + length, sizeof(buffer) - static_cast<std::size_t>(length), "_%d", data.Level);
    // snprintf returns the length it wanted to write, so it is capped at what fits.
    if (written > 0) {
        length += std::min(written, static_cast<int>(sizeof(buffer)) - length - 1);
    }
    // Written only when it changes, so a refresh of the same perk allocates nothing.
    const std::string_view parameter(buffer, static_cast<std::size_t>(length));
    if (Parameter() == ParameterView(parameter)) {
        return;
    }
    // Must come before SetParameter, while Parameter() still names the element that is
    // highlighted.
    if (IsHighlighted()) {
        FadeElement(Id(), Parameter());
    }
    SetParameter(ParameterView(parameter));
    if (IsActivated()) {
        HighlightElementIfNeeded();
    }
}

}  // namespace brevok::CoreUpgrades::Perks
