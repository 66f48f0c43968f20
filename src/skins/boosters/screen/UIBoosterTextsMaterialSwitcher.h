// Gives the opening screen's outlined texts the outline of the booster's style (its font material,
// an outline colour "#RRGGBB[AA]"; a text that does not parse leaves the outlines as they are, with a
// warning naming the style). Field: "outlinedTexts" (Texts).
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Text;
}  // namespace platform

namespace brevok::Boosters {

class BoosterStyleConfig;

class UIBoosterTextsMaterialSwitcher final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void SetOutlinedTextsColor(const BoosterStyleConfig& style);
    void SetConfig(const BoosterStyleConfig& style) { SetOutlinedTextsColor(style); }

private:
    std::vector<platform::Ref<platform::Text>> _outlinedTexts;
};

}  // namespace brevok::Boosters
