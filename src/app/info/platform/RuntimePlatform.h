// Which kind of device the game runs on, for the few screens and links that differ per store. The
// build decides it: Android and iPhone builds say so, every other build is the desktop.
#pragma once

#include "platform/di/Inject.h"

namespace Dravik::AppInfo {

enum class ERuntimePlatform { Desktop = 0, Android = 1, IPhone = 2 };

class IRuntimePlatform {
public:
    virtual ~IRuntimePlatform() = default;
    [[nodiscard]] virtual ERuntimePlatform Current() const = 0;
};

// The platform this build was made for.
class BuildRuntimePlatform final : public IRuntimePlatform {
public:
    using Interfaces = platform::di::Interfaces<IRuntimePlatform>;
    [[nodiscard]] ERuntimePlatform Current() const override {
#if defined(__ANDROID__)
        return ERuntimePlatform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
        return ERuntimePlatform::IPhone;
#else
        return ERuntimePlatform::Desktop;
#endif
    }
};

}  // namespace Dravik::AppInfo
