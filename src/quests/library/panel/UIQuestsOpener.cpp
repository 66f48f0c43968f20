/*
 * Turns a button click into a request to show the quests. Construct stores the controller as a
 * pointer without owning it, and the handler looks at that pointer only when a click comes, so a
 * click before Construct does nothing.
 */
#include "quests/library/panel/UIQuestsOpener.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "quests/library/panel/IQuestViewController.h"

namespace Dravik::Quests {

void UIQuestsOpener::Register(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIQuestsOpener>(registry, "UIQuestsOpener").Field("button", &UIQuestsOpener::_button);
}

void UIQuestsOpener::Construct(IQuestViewController& questViewController) {
    _questViewController = &questViewController;
}

void UIQuestsOpener::Awake() {
    if (_button.Get() == nullptr) {
        // The button found on this node is stored in the field, so OnDestroy unsubscribes from the
        // same button that was subscribed to here.
        _button = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    }
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            if (_questViewController != nullptr) {
                _questViewController->Show("");
            }
        });
    }
}

void UIQuestsOpener::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

}  // namespace Dravik::Quests
