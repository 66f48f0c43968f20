// A development button on the main menu for runs that no hand plays (headless or scripted): each press
// moves the "Battle rules" page's modifier of the next battles to the next kind (NONE, then every kind
// in order, then NONE again); the label child shows it. Without the BattleRulesDevButtons marker bound
// the button's object switches itself off. Parts: a Button on the same object, a Text at "label".
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

// Bound only in development runs that no hand can play.
class BattleRulesDevButtons final {
public:
    using Inject = platform::di::Inject<>;
};

class UIBattleRulesDevButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(BattleModifierService& modifiers, BattleRulesDevButtons* enabled);
    // What a press does, also without a Button.
    void Press();

protected:
    void OnDestroy() override;

private:
    void UpdateLabel();

    BattleModifierService* _modifiers = nullptr;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _label;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Gameplays::BattleModifiers
