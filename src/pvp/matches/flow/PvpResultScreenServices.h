// What the PvP result screens reach beyond the rewards: the settings store each grant commits, the
// currencies' and boosters' reports, the battle's analytics router, the interstitial request and the
// way back to the menu's PvP tab. The reports and the menu's parts are optional, so a test binds only
// what it watches.
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace Dravik::Analytics {
class BoostersAnalytics;
}
namespace Quenby::Currencies {
class CurrenciesAnalyticsBridge;
}
namespace brevok::BottomMenu {
class BottomMenuTabsController;
}
namespace brevok::Gameplays {
class EndGameEventDispatcher;
class EventUIDispatcher;
namespace Analytics {
class GameplayAnalyticsModeRouter;
}
}  // namespace brevok::Gameplays
namespace brevok::Menu {
class IShowInterstitialOnLevelLoadService;
}

namespace brevok::Pvp {

struct PvpResultScreenServices {
    using Inject = platform::di::Inject<
        platform::ISettingsStore&, Gameplays::EndGameEventDispatcher&, Gameplays::EventUIDispatcher&,
        Quenby::Currencies::CurrenciesAnalyticsBridge*, Dravik::Analytics::BoostersAnalytics*,
        Gameplays::Analytics::GameplayAnalyticsModeRouter*, Menu::IShowInterstitialOnLevelLoadService*,
        BottomMenu::BottomMenuTabsController*>;
    PvpResultScreenServices(platform::ISettingsStore& store, Gameplays::EndGameEventDispatcher& endGame, Gameplays::EventUIDispatcher& ui,
                            Quenby::Currencies::CurrenciesAnalyticsBridge* currencies,
                            Dravik::Analytics::BoostersAnalytics* boosters,
                            Gameplays::Analytics::GameplayAnalyticsModeRouter* levels,
                            Menu::IShowInterstitialOnLevelLoadService* interstitials,
                            BottomMenu::BottomMenuTabsController* tabs)
        : Store(store),
          EndGame(endGame),
          Ui(ui),
          CurrenciesAnalytics(currencies),
          BoostersAnalytics(boosters),
          LevelAnalytics(levels),
          Interstitials(interstitials),
          Tabs(tabs) {}

    // The end screen is done: the battle reloads its level, the menu opens on the PvP tab.
    void GoToMenu() const;

    platform::ISettingsStore& Store;
    Gameplays::EndGameEventDispatcher& EndGame;
    Gameplays::EventUIDispatcher& Ui;
    Quenby::Currencies::CurrenciesAnalyticsBridge* CurrenciesAnalytics;
    Dravik::Analytics::BoostersAnalytics* BoostersAnalytics;
    Gameplays::Analytics::GameplayAnalyticsModeRouter* LevelAnalytics;
    Menu::IShowInterstitialOnLevelLoadService* Interstitials;
    BottomMenu::BottomMenuTabsController* Tabs;
};

}  // namespace brevok::Pvp
