// Adds the battle emoticons' components to the templates: the picker and its items, the bubbles
// and the bubble, and the PvP-only switch of the battle screen.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Pvp::Emoticons::UI {

void RegisterPvpEmoticonsUiComponents(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Pvp::Emoticons::UI
