// The haptics module of the vibration service: binds HapticsVibrationsWrapper under its
// interfaces, created eagerly. The haptics device itself comes from the platform's bindings.
#pragma once

#include "services/vibrations/BaseVibrationsModuleInstaller.h"

namespace Dravik::Vibrations {

class HapticsVibrationsInstaller final : public BaseVibrationsModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::Vibrations
