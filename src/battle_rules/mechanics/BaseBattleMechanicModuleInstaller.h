// One mechanic kind's bindings, run by the mechanics' installer in its list's order.
#pragma once

namespace platform::di {
class Container;
}  // namespace platform::di

namespace brevok::Gameplays::BattleMechanics {

class BaseBattleMechanicModuleInstaller {
public:
    virtual ~BaseBattleMechanicModuleInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

}  // namespace brevok::Gameplays::BattleMechanics
