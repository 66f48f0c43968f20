/*
 * Gives a quest panel its own child container and builds the panel's content through it. The
 * template fields have to be filled before Construct, which reads both the collection id and the
 * content key. The container is disposed once, by OnDestroy or else by the destructor.
 */
#include "quests/library/panel/UIQuestPanelObjectInstaller.h"

#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace Dravik::Quests {

void UIQuestPanelObjectInstaller::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIQuestPanelObjectInstaller>(registry, "UIQuestPanelObjectInstaller")
        .Field("collectionId", &UIQuestPanelObjectInstaller::_collectionId)
        .Field("content", &UIQuestPanelObjectInstaller::_content);
}

UIQuestPanelObjectInstaller::UIQuestPanelObjectInstaller() = default;

UIQuestPanelObjectInstaller::~UIQuestPanelObjectInstaller() {
    // Still set only if OnDestroy has not already disposed and reset it.
    if (_container != nullptr) {
        _container->Dispose();
    }
}

void UIQuestPanelObjectInstaller::Construct(platform::di::Container& container) {
    if (_container != nullptr) {
        return;
    }
    _idContainer = QuestPanelCollectionIdContainer(_collectionId);
    _container = container.CreateSubContainer();
    // The id is bound before the content is instantiated, because the content's widgets are
    // injected from this container.
    _container->BindInstance(_idContainer);
    _container->Start();
    if (_content.empty()) {
        return;
    }
    // A failure is only logged: the container stays, and IdContainer still gives the panel's
    // collection.
    if (platform::di::InstantiateTemplate(*_container, _content, &GetGameObject()) == nullptr) {
        platform::Log::Error("UIQuestPanelObjectInstaller", "Construct",
                             GetGameObject().Path() + ": no panel content from '" + _content + "'");
    }
}

void UIQuestPanelObjectInstaller::OnDestroy() {
    if (_container != nullptr) {
        _container->Dispose();
        _container.reset();
    }
}

}  // namespace Dravik::Quests
