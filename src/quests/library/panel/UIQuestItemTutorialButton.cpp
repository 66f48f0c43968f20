/*
 * Keeps a tutorial button's parameter in step with the quest its list item shows. Each fill of the
 * item arrives through QuestDataUpdated and is handled in a fixed order: fade under the old
 * parameter, set the new one, then look for a highlight.
 */
#include "quests/library/panel/UIQuestItemTutorialButton.h"

#include "quests/library/model/QuestData.h"
#include "quests/library/panel/UIQuestItem.h"

namespace Dravik::Quests {

void UIQuestItemTutorialButton::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UIQuestItemTutorialButton>(registry, "UIQuestItemTutorialButton");
    RegisterAppFields(type);
    type.Field("questItem", &UIQuestItemTutorialButton::_uiQuestItem);
}

void UIQuestItemTutorialButton::Awake() {
    if (UIQuestItem* item = _uiQuestItem.Get()) {
        _subscription =
            item->QuestDataUpdated.Subscribe([this](const QuestData& data) { OnQuestDataUpdated(data); });
    }
}

void UIQuestItemTutorialButton::OnDestroy() {
    if (UIQuestItem* item = _uiQuestItem.Get()) {
        item->QuestDataUpdated.Unsubscribe(_subscription);
    }
    _subscription = 0;
    UIAppTutorialButton::OnDestroy();
}

void UIQuestItemTutorialButton::OnQuestDataUpdated(const QuestData& questData) {
    if (Parameter().has_value() && IsHighlighted()) {
        // Must come before SetParameter, while Parameter() still names the quest that was
        // highlighted.
        FadeElement(Id(), Parameter());
    }
    if (questData.QuestState() == EQuestState::COMPLETED) {
        // Collection "daily" with quest "7" gives "daily_7".
        const std::string parameter = questData.QuestsCollectionId() + "_" + questData.Id();
        SetParameter(ParameterView(parameter));
    } else {
        SetParameter(std::nullopt);
    }
    // Comes after the parameter is set, so the check is made for the quest now shown.
    if (IsActivated()) {
        HighlightElementIfNeeded();
    }
}

}  // namespace Dravik::Quests
