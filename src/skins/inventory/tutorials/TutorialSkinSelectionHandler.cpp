/*
 * Listens for skin selection and passes each selected skin to the step end trigger with a test of
 * the step's parameter.
 */
#include "skins/inventory/tutorials/TutorialSkinSelectionHandler.h"

#include "menu/tutorials/TutorialsConfigs.h"
#include "menu/tutorials/handlers/TutorialStepEndTrigger.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::App::Tutorials {

void TutorialSkinSelectionHandler::Initialize() {
    // The callback holds this object, so Dispose has to drop it before the handler goes away.
    _subscriptions.Add(_skinSystem.SkinSelected, [this](Quenby::SkinSystem::Skin& skin) { OnSkinSelected(skin); });
}

void TutorialSkinSelectionHandler::OnSkinSelected(const Quenby::SkinSystem::Skin& skin) {
    // The test captures the skin by reference, so it is valid just for the length of this call.
    TutorialStepEndTrigger::TryProceed(_tutorialStepSystem, TriggerKeys::SKIN_SELECT, ETriggerIdMatch::IgnoreCase,
                                       [&skin](std::string_view parameter) {
                                           return parameter.empty() ||
                                                  Dravik::Tutorials::EqualsIgnoreCase(skin.Id(), parameter);
                                       });
}

}  // namespace brevok::App::Tutorials
