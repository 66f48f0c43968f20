// A bonus kind's title: the term "bonuses/<MEMBER_NAME>" with the parameter "VALUE" set to the
// kind's impact: the speed kinds' factor above 1 as a percentage ("+25%" for 1.25), the extra base's
// count of bases as a signed whole number ("+2" for 2). Template field: titleText (a Text; the
// Text on the widget's own object when unset). Main thread only.
#pragma once

#include <string>

#include "battle/rewards/EBonusType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Bonuses {
class IBonus;
}

namespace brevok::Bonuses::UI {

class UIBonusCardTitleWidget final : public platform::Component {
public:
    static constexpr const char* TermPrefix = "bonuses/";
    static constexpr const char* ValueParameter = "VALUE";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Shows the bonus's term and impact.
    void Setup(const IBonus& bonus);

    // The "VALUE" text of a kind with that modifier.
    [[nodiscard]] static std::string FormatImpact(EBonusType type, float modifier);

private:
    platform::Ref<platform::Text> _titleText;
};

}  // namespace brevok::Bonuses::UI
