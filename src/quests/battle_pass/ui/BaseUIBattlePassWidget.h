// The widgets of the battle-pass screen and panel: each draws one snapshot. Those placed along the
// level list (BaseUIBattlePassScrollWidget) lay themselves out again whenever the list moves, once
// they have content. Template field of the scroll widgets: scrollLayout.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"

namespace brevok::BattlePass {

class UIBattlePassScrollLayout;

class BaseUIBattlePassWidget : public platform::Component {
public:
    virtual void SetContent(const BattlePassScreenSnapshot& snapshot) = 0;
};

class BaseUIBattlePassScrollWidget : public BaseUIBattlePassWidget {
public:
    // Marks the content as set and lays the widget out.
    void SetContent(const BattlePassScreenSnapshot& snapshot) final;

protected:
    template <class T>
    static platform::ComponentRegistration<T>& RegisterScrollFields(
        platform::ComponentRegistration<T>& registration) {
        return registration.Field("scrollLayout", &BaseUIBattlePassScrollWidget::_scrollLayout);
    }
    virtual void OnContent(const BattlePassScreenSnapshot& snapshot) = 0;
    virtual void RefreshLayout() = 0;
    void OnEnable() override;
    void OnDisable() override;
    // Moves the widget's pivot to the world point, in its parent's space.
    void SetWorldPosition(glm::vec2 worldPoint);
    [[nodiscard]] UIBattlePassScrollLayout* ScrollLayout() const { return _scrollLayout.Get(); }
    [[nodiscard]] bool HasContent() const { return _hasContent; }

private:
    platform::Ref<UIBattlePassScrollLayout> _scrollLayout;
    bool _hasContent = false;
    platform::SubscriptionId _scrollerChanged = 0;
    bool _listening = false;
};

}  // namespace brevok::BattlePass
