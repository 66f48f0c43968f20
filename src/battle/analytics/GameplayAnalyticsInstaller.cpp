#include "battle/analytics/GameplayAnalyticsInstaller.h"

#include "battle/analytics/GameplayAnalytics.h"
#include "battle/analytics/GameplayAnalyticsHandler.h"
#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/completion/IFightersReinforcement.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelSystem.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/state/GameplayStateController.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Gameplays::Analytics {

void GameplayAnalyticsInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<GameplayAnalytics>().AsSingle();
    container.BindInterfacesAndSelfTo<GameplayAnalyticsHandler>().AsSingle().NonLazy();
    container.Bind<GameplayAnalyticsModeRouter>().AsSingle().NonLazy();
}

}  // namespace brevok::Gameplays::Analytics
