/*
 * Keeps the quests button in step with whether a quest collection is active. Construct supplies
 * the sources, Awake subscribes to them, and Start does the first refresh. Both events lead to the
 * same full recheck, so their arguments are ignored and no count of active collections has to be
 * kept.
 */
#include "quests/game/ui/UIQuestButtonStateController.h"

#include "platform/di/ComponentInjectors.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/systems/ILevelProvider.h"
#include "quests/library/systems/QuestSystemsController.h"

namespace brevok::Quests {

void UIQuestButtonStateController::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    auto registration =
        injectors.Register<UIQuestButtonStateController>(registry, "UIQuestButtonStateController");
    RegisterFields(registration);
}

void UIQuestButtonStateController::Construct(
    Dravik::Quests::QuestSystemActivator::ILevelProvider& levelProvider,
    Dravik::Quests::QuestSystemsController& questSystemsController,
    const Dravik::Quests::QuestsCollectionIdContainer& questsCollectionIdContainer) {
    _levelProvider = &levelProvider;
    _questSystemsController = &questSystemsController;
    _idContainer = &questsCollectionIdContainer;
}

void UIQuestButtonStateController::Awake() {
    // Construct sets all three pointers together, so this one check also covers the controller and
    // the id container.
    if (_levelProvider == nullptr) {
        return;
    }
    _levelChanged = _levelProvider->LevelNumChanged.Subscribe([this](int) { UpdateState(); });
    _systemChanged = _questSystemsController->QuestSystemStateChanged.Subscribe(
        [this](const std::string&, bool) { UpdateState(); });
    _subscribed = true;
}

void UIQuestButtonStateController::Start() {
    // The events report only changes, so a collection that was active before Awake would go
    // unnoticed without this first look.
    UpdateState();
}

void UIQuestButtonStateController::OnDestroy() {
    // Awake may have returned without subscribing, and then the pointers used below are null.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _levelProvider->LevelNumChanged.Unsubscribe(_levelChanged);
    _questSystemsController->QuestSystemStateChanged.Unsubscribe(_systemChanged);
}

bool UIQuestButtonStateController::AnyCollectionActive() const {
    // Before injection the answer is false, so Start switches the button to inactive.
    if (_questSystemsController == nullptr) {
        return false;
    }
    // Stops at the first active collection: with inactive, active, inactive it returns true at the
    // second. An empty list gives false.
    for (const std::string& collectionId : _idContainer->QuestCollectionIds()) {
        if (_questSystemsController->IsActive(collectionId)) {
            return true;
        }
    }
    return false;
}

void UIQuestButtonStateController::UpdateState() {
    ChangeActiveState(AnyCollectionActive());
}

}  // namespace brevok::Quests
