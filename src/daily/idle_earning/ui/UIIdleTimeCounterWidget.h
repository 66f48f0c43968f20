// The live idle time of the popup: from the idle seconds it was given it counts up by the whole
// seconds passed on the device clock until the cap, then stops. Hours and minutes are shown while
// the time has hours, minutes and seconds below an hour. Fields: text, hoursMinutesTerm,
// minutesSecondsTerm; the terms get "HOURS", "MINUTES" and "SECONDS".
#pragma once

#include <string>

#include "app/time/DateTime.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}
namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::IdleEarning {

// The counting, apart from its text.
class IdleTimeCount {
public:
    void Start(int seconds, int maxMinutes, const app::DateTime& now);
    // The value to show at now once it differs from the last one shown (or the cap once reached);
    // false while nothing changed or after the cap.
    bool Advance(const app::DateTime& now, int& shown);
    [[nodiscard]] bool IsRunning() const { return _running; }
    [[nodiscard]] int Shown() const { return _lastShown; }

private:
    int _maxSeconds = 0;
    int _startSeconds = 0;
    int _lastShown = 0;
    app::DateTime _start;
    bool _running = false;
};

class UIIdleTimeCounterWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const Dravik::AppInfo::IDateTimeProvider& dateTime) { _dateTime = &dateTime; }

    void SetData(int idleSeconds, int maxMinutes);
    // Writes seconds as the text.
    void ShowSeconds(int seconds);

protected:
    void Update() override;

private:
    platform::Ref<platform::Text> _text;
    std::string _hoursMinutesTerm = "IdleEarning/Timer/HoursMinutes";
    std::string _minutesSecondsTerm = "IdleEarning/Timer/MinutesSeconds";
    const Dravik::AppInfo::IDateTimeProvider* _dateTime = nullptr;
    IdleTimeCount _count;
};

}  // namespace brevok::IdleEarning
