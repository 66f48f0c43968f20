// The PvP tab's small widgets.
// UIPvpAvailableChecker switches the tab's panel groups while enabled: offline panels whenever the
// device is offline (over every other state), else the available panels when PvP is open, else the
// unavailable ones with the tooltip's "VALUE" set to the unlock level; groups are switched off
// before the one is switched on. Fields: lists of paths availablePanels, unavailablePanels,
// offlinePanels; path uiTooltipParams.
// UILocalizationPVPUnlockLevelSetter sets the parameter "VALUE" of its texts (paths "texts", its own
// node's text when empty) to the unlock level on every enable.
// UIStarsCurrencyView keeps its node active from start on only when the player holds at least one
// "PvpScores" (or with showAnyway); it is not evaluated again.
// UIPvpStartGameButton raises the UI signal PvpGameStartedClick when its button is clicked.
#pragma once

#include <string>
#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ConnectivityCheck;
}  // namespace platform
namespace Quenby::Currencies {
class CurrencyManager;
}
namespace Dravik::Tooltips {
class UITooltipParams;
}
namespace brevok::Gameplays {
class EventUIDispatcher;
}

namespace brevok::Pvp {
class IPvpAvailability;
class PvpConfigProvider;
}  // namespace brevok::Pvp

namespace brevok::Pvp::UI {

class UIPvpAvailableChecker final : public platform::Component {
public:
    static constexpr const char* ParamName = "VALUE";
    enum class EState { AVAILABLE, UNAVAILABLE, OFFLINE };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IPvpAvailability& state, platform::ConnectivityCheck& connectivity,
                   const PvpConfigProvider& config);

    // Offline wins over the rest.
    [[nodiscard]] static EState StateFor(bool connected, bool available);
    void UpdateState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void SetActive(const std::vector<std::string>& paths, bool active);

    std::vector<std::string> _availablePanels;
    std::vector<std::string> _unavailablePanels;
    std::vector<std::string> _offlinePanels;
    platform::Ref<Dravik::Tooltips::UITooltipParams> _uiTooltipParams;
    IPvpAvailability* _state = nullptr;
    platform::ConnectivityCheck* _connectivity = nullptr;
    const PvpConfigProvider* _config = nullptr;
    platform::SubscriptionId _availableChanged = 0;
    platform::SubscriptionId _statusChanged = 0;
    bool _enabled = false;
};

class UILocalizationPVPUnlockLevelSetter final : public platform::Component {
public:
    static constexpr const char* PARAM_NAME = "VALUE";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const PvpConfigProvider& config);

protected:
    void OnEnable() override;

private:
    void Apply();

    std::vector<std::string> _texts;
    const PvpConfigProvider* _configProvider = nullptr;
};

class UIStarsCurrencyView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::Currencies::CurrencyManager& currencies);

protected:
    void Start() override;

private:
    bool _showAnyway = false;
    Quenby::Currencies::CurrencyManager* _currencyManager = nullptr;
};

class UIPvpStartGameButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::EventUIDispatcher& ui);

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Pvp::UI
