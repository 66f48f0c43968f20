// The container of one quest panel: when the popup holding the panel is injected, it makes a child
// of that container with the panel's QuestPanelCollectionIdContainer bound, then instantiates the
// panel's content template under its node through the child, so every widget of the panel is
// injected with the panel's collection. The child lives as long as the node. Template fields:
// "collectionId", "content" (the content template's key).
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "quests/library/panel/QuestPanelCollectionIdContainer.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace Dravik::Quests {

class UIQuestPanelObjectInstaller final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    UIQuestPanelObjectInstaller();
    ~UIQuestPanelObjectInstaller() override;

    // Once; a second call does nothing.
    void Construct(platform::di::Container& container);

    [[nodiscard]] const QuestPanelCollectionIdContainer& IdContainer() const { return _idContainer; }
    // Null before Construct.
    [[nodiscard]] platform::di::Container* PanelContainer() const { return _container.get(); }

protected:
    void OnDestroy() override;

private:
    std::string _collectionId;
    std::string _content;
    QuestPanelCollectionIdContainer _idContainer{""};
    std::unique_ptr<platform::di::Container> _container;
};

}  // namespace Dravik::Quests
