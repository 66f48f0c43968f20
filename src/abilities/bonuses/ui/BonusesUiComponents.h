// The pre-battle bonus components, registered for the menu's templates and made injectable: the
// decision step (UIBonusDecisionView) needs BonusesConfigWrapper, Gameplays::ILevelController,
// Gameplays::ILevelProvider and Gameplays::EventUIDispatcher; the screen (UIBonusesView) needs
// BonusesService, PreBattleBonusesService, BonusAmountService, Gameplays::ILevelProvider,
// Gameplays::EventUIDispatcher and the settings store, and takes the bonus tutorial's starter and
// IBonusesScreenAnalytics when bound; the touch detector needs the platform input. The cards and
// titles need nothing injected. Call once in set-up code.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Bonuses::UI {

void RegisterBonusesUiComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Bonuses::UI
