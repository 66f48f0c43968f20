// Where app information takes "now" from: the device clock in the game, a manual clock in tests.
#pragma once

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {

class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    // The device's local time now (Local kind).
    [[nodiscard]] virtual app::DateTime Now() const = 0;
};

// The device clock.
class SystemDateTimeProvider final : public IDateTimeProvider {
public:
    using Interfaces = platform::di::Interfaces<IDateTimeProvider>;
    [[nodiscard]] app::DateTime Now() const override { return app::DateTime::Now(); }
};

}  // namespace Dravik::AppInfo
