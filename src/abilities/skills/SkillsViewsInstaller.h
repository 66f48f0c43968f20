// Binds what the skin skills show in a battle beyond the battle's own views: the rebirth ghosts'
// renderer. It needs the draw queue and sorting layers, so the game's composition calls it beside
// the battle's views; test battles without drawing leave it out.
#pragma once

namespace platform::di {
class Container;
}  // namespace platform::di

namespace brevok::Skills {

void InstallSkillsViews(platform::di::Container& container);

}  // namespace brevok::Skills
