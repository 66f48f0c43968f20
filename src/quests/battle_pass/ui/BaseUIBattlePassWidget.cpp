/*
 * Keeps a list-bound widget in step with the level list: new content is drawn and placed at once,
 * and each scroller event places it again without redrawing the content. Subclasses supply the
 * drawing in OnContent and the placing in RefreshLayout.
 */
#include "quests/battle_pass/ui/BaseUIBattlePassWidget.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "quests/battle_pass/ui/UIBattlePassScrollView.h"

namespace brevok::BattlePass {

void BaseUIBattlePassScrollWidget::SetContent(const BattlePassScreenSnapshot& snapshot) {
    // Set before OnContent, so a subclass that asks HasContent() while drawing already gets true.
    _hasContent = true;
    OnContent(snapshot);
    RefreshLayout();
}

void BaseUIBattlePassScrollWidget::OnEnable() {
    UIBattlePassScrollLayout* layout = _scrollLayout.Get();
    platform::Event<>* changed = layout != nullptr ? layout->ScrollerValueChanged() : nullptr;
    // The flag keeps a second enable from subscribing twice; OnDisable could then remove just the
    // last id.
    if (changed == nullptr || _listening) {
        return;
    }
    _listening = true;
    _scrollerChanged = changed->Subscribe([this] {
        if (_hasContent) {
            RefreshLayout();
        }
    });
}

void BaseUIBattlePassScrollWidget::OnDisable() {
    if (!_listening) {
        return;
    }
    _listening = false;
    UIBattlePassScrollLayout* layout = _scrollLayout.Get();
    if (platform::Event<>* changed = layout != nullptr ? layout->ScrollerValueChanged() : nullptr) {
        changed->Unsubscribe(_scrollerChanged);
    }
}

void BaseUIBattlePassScrollWidget::SetWorldPosition(glm::vec2 worldPoint) {
    GetGameObject().GetTransform().SetPosition(worldPoint);
}

}  // namespace brevok::BattlePass
