// The inventory's services in the app's container, with its ad path's seams answered across
// subsystems: rewarded ads by the ads rewards service (its readiness changes passed on), the skip
// currency by the menu's "Skipit" provider.
#pragma once

namespace platform::di {
class Container;
}

namespace project {

void InstallInventory(platform::di::Container& container);

}  // namespace project
