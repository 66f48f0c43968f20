/*
 * Four independent widgets that turn PvP configuration, availability and currency into what the
 * menu shows, plus the button that starts a game. The availability checker follows two event
 * sources while enabled and recomputes its whole state on any change. The level setter writes its
 * value on injection or enable, and the stars view decides once, in Start. Injection and enabling
 * may come in either order, so the first two widgets try their work at both points and do nothing
 * until their dependencies are set.
 */
#include "pvp/matches/ui/UIPvpMenuWidgets.h"

#include "battle/signals/EventUIDispatcher.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "pvp/matches/config/IPvpAvailability.h"
#include "pvp/matches/config/PvpConfig.h"
#include "pvp/matches/flow/PvpPlayerScoreController.h"

namespace brevok::Pvp::UI {

void UIPvpAvailableChecker::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpAvailableChecker>(registry, "UIPvpAvailableChecker")
        .Field("availablePanels", &UIPvpAvailableChecker::_availablePanels)
        .Field("unavailablePanels", &UIPvpAvailableChecker::_unavailablePanels)
        .Field("offlinePanels", &UIPvpAvailableChecker::_offlinePanels)
        .Field("uiTooltipParams", &UIPvpAvailableChecker::_uiTooltipParams);
}

// When OnEnable ran first, its Subscribe found no state and returned, so the subscription is made
// up for here. When injection comes first, _enabled is still false and OnEnable does it.
void UIPvpAvailableChecker::Construct(IPvpAvailability& state, platform::ConnectivityCheck& connectivity,
                                      const PvpConfigProvider& config) {
    _state = &state;
    _connectivity = &connectivity;
    _config = &config;
    if (_enabled) {
        Subscribe();
    }
}

// Connectivity is tested first: StateFor(false, true) is OFFLINE, StateFor(true, false) is
// UNAVAILABLE.
UIPvpAvailableChecker::EState UIPvpAvailableChecker::StateFor(bool connected, bool available) {
    if (!connected) {
        return EState::OFFLINE;
    }
    return available ? EState::AVAILABLE : EState::UNAVAILABLE;
}

void UIPvpAvailableChecker::OnEnable() {
    _enabled = true;
    Subscribe();
}

// A nonzero _availableChanged marks the component as subscribed, so calls from both Construct and
// OnEnable leave a single pair of handlers.
void UIPvpAvailableChecker::Subscribe() {
    if (_state == nullptr || _availableChanged != 0) {
        return;
    }
    // The handlers ignore the value they are passed: UpdateState reads both sources again, since
    // the result depends on the two together.
    _availableChanged = _state->AvailableChanged.Subscribe([this](bool) { UpdateState(); });
    _statusChanged = _connectivity->StatusChanged.Subscribe([this](bool) { UpdateState(); });
    // Changes that happened while unsubscribed raised nothing here, so the panels are brought up
    // to date at once.
    UpdateState();
}

void UIPvpAvailableChecker::OnDisable() {
    _enabled = false;
    if (_state != nullptr && _availableChanged != 0) {
        _state->AvailableChanged.Unsubscribe(_availableChanged);
        _connectivity->StatusChanged.Unsubscribe(_statusChanged);
    }
    // Zero means not subscribed; without this reset the next enable would return early from
    // Subscribe and miss further changes.
    _availableChanged = _statusChanged = 0;
}

// Paths are looked up from this node on each call, and one that finds nothing is skipped.
void UIPvpAvailableChecker::SetActive(const std::vector<std::string>& paths, bool active) {
    for (const std::string& path : paths) {
        if (platform::GameObject* node = GetGameObject().Find(path)) {
            node->SetActive(active);
        }
    }
}

void UIPvpAvailableChecker::UpdateState() {
    if (_state == nullptr) {
        return;
    }
    const EState state = StateFor(_connectivity->IsConnected(), _state->IsAvailable());
    // All three groups go off before one goes on, so a panel listed in several groups ends up
    // right: a path in both the available and offline lists is active in either state and inactive
    // only when unavailable.
    SetActive(_availablePanels, false);
    SetActive(_unavailablePanels, false);
    SetActive(_offlinePanels, false);
    switch (state) {
        case EState::OFFLINE:
            SetActive(_offlinePanels, true);
            break;
        case EState::AVAILABLE:
            SetActive(_availablePanels, true);
            break;
        case EState::UNAVAILABLE:
            SetActive(_unavailablePanels, true);
            // The level is read from the config at each update, and only in this state; the
            // tooltip is optional.
            if (Dravik::Tooltips::UITooltipParams* tooltip = _uiTooltipParams.Get()) {
                tooltip->SetLocalizedParameters(
                    {{ParamName, std::to_string(_config->GetActivateFromLevel())}});
            }
            break;
    }
}

void UILocalizationPVPUnlockLevelSetter::Register(platform::ComponentRegistry& registry,
                                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILocalizationPVPUnlockLevelSetter>(registry, "UILocalizationPVPUnlockLevelSetter")
        .Field("texts", &UILocalizationPVPUnlockLevelSetter::_texts);
}

// Covers injection into a component that is already active, whose OnEnable ran without a provider
// and wrote nothing.
void UILocalizationPVPUnlockLevelSetter::Construct(const PvpConfigProvider& config) {
    _configProvider = &config;
    if (IsActiveAndEnabled()) {
        Apply();
    }
}

void UILocalizationPVPUnlockLevelSetter::OnEnable() {
    Apply();
}

void UILocalizationPVPUnlockLevelSetter::Apply() {
    if (_configProvider == nullptr) {
        return;
    }
    const std::string level = std::to_string(_configProvider->GetActivateFromLevel());
    std::vector<platform::Text*> texts;
    // The node's own text is used only when no paths are listed. Either lookup may add a null,
    // which the last loop filters out.
    if (_texts.empty()) {
        texts.push_back(GetGameObject().GetComponent<platform::Text>());
    }
    for (const std::string& path : _texts) {
        platform::GameObject* node = GetGameObject().Find(path);
        texts.push_back(node != nullptr ? node->GetComponent<platform::Text>() : nullptr);
    }
    for (platform::Text* text : texts) {
        if (text != nullptr) {
            text->SetParameter(PARAM_NAME, level);
        }
    }
}

void UIStarsCurrencyView::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStarsCurrencyView>(registry, "UIStarsCurrencyView")
        .Field("showAnyway", &UIStarsCurrencyView::_showAnyway);
}

void UIStarsCurrencyView::Construct(Quenby::Currencies::CurrencyManager& currencies) {
    _currencyManager = &currencies;
}

// Holding zero stars, or finding no currency or manager, hides the node unless _showAnyway is set;
// one star is enough to show it.
void UIStarsCurrencyView::Start() {
    Quenby::Currencies::Currency* stars =
        _currencyManager != nullptr ? _currencyManager->GetCurrency(PvpPlayerScoreController::CurrencyId)
                                    : nullptr;
    const bool show = _showAnyway || (stars != nullptr && stars->IsEnough(1));
    GetGameObject().SetActive(show);
}

void UIPvpStartGameButton::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpStartGameButton>(registry, "UIPvpStartGameButton");
}

// The handler captures the dispatcher and not this component, so the dispatcher must outlive the
// subscription. Without a Button on the same node nothing is subscribed and _button stays empty,
// which OnDestroy checks.
void UIPvpStartGameButton::Construct(Gameplays::EventUIDispatcher& ui) {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        Gameplays::EventUIDispatcher* dispatcher = &ui;
        _clicked = button->Clicked.Subscribe(
            [dispatcher] { dispatcher->RaiseStreamSignal(Gameplays::Signals::UI::PvpGameStartedClick); });
    }
}

void UIPvpStartGameButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

}  // namespace brevok::Pvp::UI
