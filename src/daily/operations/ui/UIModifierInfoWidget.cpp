/*
 * Copies a modifier's visual data into an icon and three texts and switches the widget's object on
 * or off. It keeps no copy of the data, so a change of modifier needs another Show.
 */
#include "daily/operations/ui/UIModifierInfoWidget.h"

#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::App::DailyOperations::UI {

void UIModifierInfoWidget::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIModifierInfoWidget>(registry, "UIModifierInfoWidget")
        .Field("iconImage", &UIModifierInfoWidget::_iconImage)
        .Field("nameLocalize", &UIModifierInfoWidget::_nameLocalize)
        .Field("shortDescriptionLocalize", &UIModifierInfoWidget::_shortDescriptionLocalize)
        .Field("fullDescriptionLocalize", &UIModifierInfoWidget::_fullDescriptionLocalize);
}

void UIModifierInfoWidget::Show(const Gameplays::BattleModifiers::ModifierVisualData& visualData) {
    if (platform::Image* icon = _iconImage.Get()) {
        icon->SetSpriteName(visualData.Icon);
    }
    // The name and descriptions are passed as terms through SetTerm, not as finished text.
    if (platform::Text* name = _nameLocalize.Get()) {
        name->SetTerm(visualData.Name);
    }
    if (platform::Text* shortDescription = _shortDescriptionLocalize.Get()) {
        shortDescription->SetTerm(visualData.ShortDescription);
    }
    if (platform::Text* fullDescription = _fullDescriptionLocalize.Get()) {
        fullDescription->SetTerm(visualData.FullDescription);
    }
    // Comes last so that the object is not activated with the previous modifier's content, and
    // runs even when all four parts are missing.
    GetGameObject().SetActive(true);
}

// The content stays in the parts; the next Show overwrites it.
void UIModifierInfoWidget::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace brevok::App::DailyOperations::UI
