// One quest as a list item: its widgets (every BaseQuestWidget under the item, in template order)
// draw the quest's data, and a tap on the item runs the action it was last filled with. The quest
// panel fills items with the quest's click (GO or collect); the completed-quest popup shows a quest
// through the same call. Template fields: "button" (the item's button), "currencyIcon" (the rect
// the collect's particles leave from; the item's own rect when empty).
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "quests/library/model/QuestData.h"

namespace platform {
class Button;
class ComponentRegistry;
class RectTransform;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {

// A part of an item that draws some of the quest's data.
class BaseQuestWidget : public platform::Component {
public:
    virtual void UpdateContent(const QuestData& data) = 0;
};

class UIQuestItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    // Marks the item injected, so a pooled instance is injected once.
    void Construct();

    // Keeps the action, fills every widget in order, raises QuestDataUpdated, then makes a tap run
    // the action (an empty action makes the tap do nothing).
    void UpdateContent(const QuestData& data, std::function<void()> clicked);

    [[nodiscard]] bool IsInjected() const { return _isInjected; }
    // Where collect particles start; never null once awake.
    [[nodiscard]] platform::RectTransform* CurrencyIconTransform() const;

    // The data of every fill, for listeners such as the tutorials.
    platform::Event<const QuestData&> QuestDataUpdated;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CollectWidgets();

    std::vector<BaseQuestWidget*> _widgets;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::RectTransform> _currencyIconTransform;
    std::function<void()> _clicked;
    platform::SubscriptionId _clickSubscription = 0;
    bool _isInjected = false;
    bool _widgetsCollected = false;
};

}  // namespace Dravik::Quests
