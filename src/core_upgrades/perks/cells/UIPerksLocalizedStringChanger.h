// Swaps a tooltip's term while perks are not to be shown: the tooltip keeps the term it was made
// with while the detector says perks show, and takes "localizedString" otherwise; applied when
// injected and on every change of the detector. Template fields: "localizedString",
// "tooltipParams" (own node's when empty).
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Tooltips {
class UITooltipParams;
}

namespace brevok::CoreUpgrades::Perks {

class PerkActiveStateDetector;

class UIPerksLocalizedStringChanger final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PerkActiveStateDetector& detector);

    std::string _localizedString;
    platform::Ref<Dravik::Tooltips::UITooltipParams> _tooltipParams;

protected:
    void OnDestroy() override;

private:
    void Apply(bool shouldShowPerks);

    PerkActiveStateDetector* _perkNewcomersDetector = nullptr;
    std::string _startLocalizedString;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
