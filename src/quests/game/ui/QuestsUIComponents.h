// Registers the game's quest components for templates: the quest list and the badge of the
// panels, the quests button's state, the GO button's tooltip and the completed-quest popup. The
// library's panel components are registered with them.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Quests {

void RegisterQuestsUIComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Quests
