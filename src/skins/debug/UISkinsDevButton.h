// A development button on the main menu that drives the developer panel's skins override for runs
// that no hand plays (headless or scripted). By its "action" field a press either switches the
// override for the player on or off ("force": "Force skins" and "Override Player" together), moves
// the player's forced leader to the next leader skin ("leader_next": the player's own leader, then
// every leader in listing order) or re-reads the player's skins ("apply", the page's "APPLY TO
// PLAYER"). The label child shows the state. Without the SkinsDevButtons marker bound the button's
// object switches itself off. Parts: a Button on the same object, a Text at "label".
#pragma once

#include <string>

#include "platform/di/ComponentInjectors.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Quenby::SkinSystem {
class SkinsConfigsCollection;
}

namespace brevok::Skins {

class PlayersSkinsDebugDataProvider;
class SkinsManager;
struct PlayerSkinsDebugConfig;

// Bound only in development runs that no hand can play.
class SkinsDevButtons final {
public:
    using Inject = platform::di::Inject<>;
};

class UISkinsDevButton final : public platform::Component {
public:
    static constexpr const char* ForceAction = "force";
    static constexpr const char* LeaderNextAction = "leader_next";
    static constexpr const char* ApplyAction = "apply";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(PlayersSkinsDebugDataProvider& debug,
                   Quenby::SkinSystem::SkinsConfigsCollection& collection, SkinsManager& manager,
                   SkinsDevButtons* enabled);

    // What a press does, also without a Button.
    void Press();
    // The label's text for the present state.
    [[nodiscard]] std::string LabelText() const;

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] PlayerSkinsDebugConfig& PlayerElement() const;
    void NextLeader();
    void UpdateLabel();

    std::string _action = ForceAction;
    PlayersSkinsDebugDataProvider* _debug = nullptr;
    Quenby::SkinSystem::SkinsConfigsCollection* _collection = nullptr;
    SkinsManager* _manager = nullptr;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _label;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Skins
