// The combat objective's name, picture and description, shown on a mission card and on the battle's
// start panel. The widget never hides itself: only its description block can be switched off.
// Fields: objectiveNameLocalize, infoContainer, objectiveImage, objectiveDescriptionLocalize.
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
namespace brevok::Gameplays {
struct ObjectiveVisualData;
}

namespace brevok::App::DailyOperations::UI {

class UICombatObjectiveInfoWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Takes the name and description terms and the picture; leaves the widget's activity alone.
    void Show(const Gameplays::ObjectiveVisualData& visualData);
    // Keeps the widget's own object active: there is no hidden state.
    void Hide();
    // Shows or hides the description block.
    void SetInfoActive(bool active);

private:
    platform::Ref<platform::Text> _objectiveNameLocalize;
    platform::Ref<platform::GameObject> _infoContainer;
    platform::Ref<platform::Image> _objectiveImage;
    platform::Ref<platform::Text> _objectiveDescriptionLocalize;
};

}  // namespace brevok::App::DailyOperations::UI
