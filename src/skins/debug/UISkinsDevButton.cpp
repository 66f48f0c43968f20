/*
 * Turns a menu button into one of three actions on the skins override, chosen by its action
 * string. Construct either switches the object off or stores the services, subscribes to the
 * button and fills the label; a press then changes the shared debug config or calls the manager,
 * and refreshes the label. Forcing and stepping the leader only edit the config, so the apply
 * action is what makes the manager select the player's skins again. A null _debug marks a
 * component that was not set up.
 */
#include "skins/debug/UISkinsDevButton.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "skins/debug/PlayersSkinsDebugDataProvider.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Skins {

void UISkinsDevButton::Register(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UISkinsDevButton>(registry, "UISkinsDevButton")
        .Field("action", &UISkinsDevButton::_action);
}

void UISkinsDevButton::Construct(PlayersSkinsDebugDataProvider& debug,
                                 Quenby::SkinSystem::SkinsConfigsCollection& collection,
                                 SkinsManager& manager, SkinsDevButtons* enabled) {
    // Leaves before any pointer is stored or any click subscribed, so Press does nothing and
    // LabelText is empty on a button that is switched off.
    if (enabled == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    // An unknown action is only logged. The set-up goes on, and a press then matches no branch and
    // just refreshes the label.
    if (_action != ForceAction && _action != LeaderNextAction && _action != ApplyAction) {
        platform::Log::Warning("UISkinsDevButton", "Construct",
                               GetGameObject().Path() + ": unknown action '" + _action + "'");
    }
    _debug = &debug;
    _collection = &collection;
    _manager = &manager;
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { Press(); });
    }
    if (platform::GameObject* label = GetGameObject().Find("label")) {
        if (platform::Text* text = label->GetComponent<platform::Text>()) {
            _label = platform::Ref<platform::Text>(text);
        }
    }
    UpdateLabel();
}

// The click handler captures this, so it must be removed before the component goes. Without a
// Button, or when Construct left early, the reference was never set and there is nothing to
// remove.
void UISkinsDevButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Finds or adds the player's element. The reference points into the provider's vector, so it must
// not be kept past a call that may add another element.
PlayerSkinsDebugConfig& UISkinsDevButton::PlayerElement() const {
    PlayersSkinsDebugConfig& config = _debug->Config();
    PlayerSkinsDebugConfig* element = config.FindConfig(app::PlayerType::Player);
    if (element == nullptr) {
        config._skinsDebugConfigs.push_back({});
        element = &config._skinsDebugConfigs.back();
        element->_owner = app::PlayerType::Player;
    }
    return *element;
}

void UISkinsDevButton::Press() {
    if (_debug == nullptr) {
        return;
    }
    if (_action == ForceAction) {
        PlayerSkinsDebugConfig& element = PlayerElement();
        // The override counts as on only when both switches are set. With the master on and the
        // player's element off, a press sets both; the next press clears both, which also stops
        // the overrides of other owners, since they need the master switch too.
        const bool on = !(_debug->Config()._isEnabled && element._isEnabled);
        _debug->Config()._isEnabled = on;
        element._isEnabled = on;
    } else if (_action == LeaderNextAction) {
        NextLeader();
    } else if (_action == ApplyAction) {
        _manager->SelectPlayerSkins();
    }
    UpdateLabel();
}

// Walks the listing once, with takeNext meaning that the leader before was the forced one. With
// leaders A and B, null gives A, A gives B, and B runs off the end to null. A forced leader
// missing from the listing also ends at null.
void UISkinsDevButton::NextLeader() {
    PlayerSkinDebugConfig<LeaderSkin>& leader = PlayerElement()._leaderSkinConfig;
    bool takeNext = leader._skin == nullptr;
    for (const auto& skin : _collection->Skins()) {
        const auto* typed = dynamic_cast<const LeaderSkin*>(skin.get());
        if (typed == nullptr) {
            // Skins of other kinds leave takeNext as it is, so they may stand between two leaders.
            continue;
        }
        if (takeNext) {
            leader._skin = typed;
            return;
        }
        takeNext = typed == leader._skin;
    }
    // Past the last leader comes the player's own again.
    leader._skin = nullptr;
}

std::string UISkinsDevButton::LabelText() const {
    if (_debug == nullptr) {
        return {};
    }
    if (_action == ForceAction) {
        // Uses FindConfig and not PlayerElement, so that reading the label never adds an element;
        // no element reads as off.
        const PlayerSkinsDebugConfig* element = _debug->Config().FindConfig(app::PlayerType::Player);
        const bool on = _debug->Config()._isEnabled && element != nullptr && element->_isEnabled;
        return std::string("force skins: ") + (on ? "on" : "off");
    }
    if (_action == LeaderNextAction) {
        const PlayerSkinsDebugConfig* element = _debug->Config().FindConfig(app::PlayerType::Player);
        const LeaderSkin* skin = element != nullptr ? element->_leaderSkinConfig.Skin() : nullptr;
        return "leader: " + (skin != nullptr ? skin->Id() : std::string("own"));
    }
    return "apply skins";
}

void UISkinsDevButton::UpdateLabel() {
    if (platform::Text* label = _label.Get()) {
        label->SetText(LabelText());
    }
}

}  // namespace brevok::Skins
