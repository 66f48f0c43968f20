// A battle modifier's icon, name and descriptions. Any of the four parts may be missing on a
// template; missing ones are skipped. Fields: iconImage, nameLocalize, shortDescriptionLocalize,
// fullDescriptionLocalize.
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
namespace brevok::Gameplays::BattleModifiers {
struct ModifierVisualData;
}

namespace brevok::App::DailyOperations::UI {

class UIModifierInfoWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Fills the present parts from the visual data, then activates the widget's object.
    void Show(const Gameplays::BattleModifiers::ModifierVisualData& visualData);
    // Deactivates the widget's object.
    void Hide();

private:
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Text> _nameLocalize;
    platform::Ref<platform::Text> _shortDescriptionLocalize;
    platform::Ref<platform::Text> _fullDescriptionLocalize;
};

}  // namespace brevok::App::DailyOperations::UI
