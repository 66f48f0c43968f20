// Registers the quest library's panel components for templates: the popup, its panel switcher,
// panels and tabs, the quest list's layout, items and their widgets, the opener and the collect
// effects. The timer label registers itself.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {

void RegisterQuestPanelComponents(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors);

}  // namespace Dravik::Quests
