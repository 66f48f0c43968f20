/*
 * Binds the objective widget's scene fields and fills them from an objective's visual data. Each
 * reference is tested before use, so a layout may leave out the picture, a text or the description
 * block and the rest still works.
 */
#include "daily/operations/ui/UICombatObjectiveInfoWidget.h"

#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::App::DailyOperations::UI {

void UICombatObjectiveInfoWidget::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    // The quoted names are the keys by which scene data finds the members; renaming one without
    // the scenes breaks that link.
    injectors.Register<UICombatObjectiveInfoWidget>(registry, "UICombatObjectiveInfoWidget")
        .Field("objectiveNameLocalize", &UICombatObjectiveInfoWidget::_objectiveNameLocalize)
        .Field("infoContainer", &UICombatObjectiveInfoWidget::_infoContainer)
        .Field("objectiveImage", &UICombatObjectiveInfoWidget::_objectiveImage)
        .Field("objectiveDescriptionLocalize", &UICombatObjectiveInfoWidget::_objectiveDescriptionLocalize);
}

void UICombatObjectiveInfoWidget::Show(const Gameplays::ObjectiveVisualData& visualData) {
    if (platform::Text* name = _objectiveNameLocalize.Get()) {
        // The name is set as a term, not as finished text, and so is the description below.
        name->SetTerm(visualData.Name);
    }
    if (platform::Text* description = _objectiveDescriptionLocalize.Get()) {
        description->SetTerm(visualData.Description);
    }
    if (platform::Image* image = _objectiveImage.Get()) {
        image->SetSpriteName(visualData.Image);
    }
}

void UICombatObjectiveInfoWidget::Hide() {
    GetGameObject().SetActive(true);
}

void UICombatObjectiveInfoWidget::SetInfoActive(bool active) {
    if (platform::GameObject* info = _infoContainer.Get()) {
        info->SetActive(active);
    }
}

}  // namespace brevok::App::DailyOperations::UI
