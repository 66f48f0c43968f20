// The main menu's quests button: a tap opens the quests popup on its default panel. Template
// field: "button" (empty: the button on this node).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {

class IQuestViewController;

class UIQuestsOpener final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IQuestViewController& questViewController);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    IQuestViewController* _questViewController = nullptr;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace Dravik::Quests
