/*
 * Fills a list item by handing the quest's data to each widget found below its node, then to
 * outside listeners, and last ties the button to the latest action. The widget list is gathered
 * once, by Awake or by the first fill, whichever comes first, and is kept from then on.
 */
#include "quests/library/panel/UIQuestItem.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Quests {

namespace {

// Walks depth first: a node's own components in order, then each child's subtree, which gives the
// order in which widgets are filled.
void Collect(platform::GameObject& node, std::vector<BaseQuestWidget*>& widgets) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (platform::Component* component = node.GetComponentAt(i)) {
            if (auto* widget = component->As<BaseQuestWidget>()) {
                widgets.push_back(widget);
            }
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (platform::GameObject* child = node.GetChild(i)) {
            Collect(*child, widgets);
        }
    }
}

}  // namespace

void UIQuestItem::Register(platform::ComponentRegistry& registry,
                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIQuestItem>(registry, "UIQuestItem")
        .Field("button", &UIQuestItem::_button)
        .Field("currencyIcon", &UIQuestItem::_currencyIconTransform);
}

void UIQuestItem::Construct() {
    _isInjected = true;
}

void UIQuestItem::Awake() {
    CollectWidgets();
}

void UIQuestItem::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clickSubscription);
    }
    _clickSubscription = 0;
}

void UIQuestItem::CollectWidgets() {
    if (_widgetsCollected) {
        return;
    }
    // A flag rather than a test for an empty list, so an item without widgets is also walked just
    // once. Widgets added under the item later are not picked up.
    _widgetsCollected = true;
    Collect(GetGameObject(), _widgets);
}

platform::RectTransform* UIQuestItem::CurrencyIconTransform() const {
    if (platform::RectTransform* icon = _currencyIconTransform.Get()) {
        return icon;
    }
    return GetGameObject().GetComponent<platform::RectTransform>();
}

void UIQuestItem::UpdateContent(const QuestData& data, std::function<void()> clicked) {
    CollectWidgets();
    _clicked = std::move(clicked);
    for (BaseQuestWidget* widget : _widgets) {
        widget->UpdateContent(data);
    }
    QuestDataUpdated.Invoke(data);
    if (platform::Button* button = _button.Get()) {
        // Dropping the earlier handler keeps one per button; without this, a tap after three fills
        // would run the action three times.
        button->Clicked.Unsubscribe(_clickSubscription);
        _clickSubscription = button->Clicked.Subscribe([this] {
            if (_clicked) {
                // The action may refill this item (and replace _clicked) while it runs.
                std::function<void()> action = _clicked;
                action();
            }
        });
    }
}

}  // namespace Dravik::Quests
