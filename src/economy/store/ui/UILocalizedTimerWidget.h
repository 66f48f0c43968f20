// A countdown to a moment on the device's local clock, written through one of three localization
// terms by how much time is left (a day or more, an hour or more, less), with the parameters
// "DAYS", "HOURS", "MINUTES" and "SECONDS" filled every time. The text changes once a second, or at
// once when the end moment moves later. Fields: "localizeComponent" (the Text whose term and
// parameters it sets), "timerMinutesSecondsLocalizedString", "timerHoursMinutesLocalizedString",
// "timerDaysHoursLocalizedString" (the terms).
#pragma once

#include <string>
#include <string_view>

#include "app/time/DateTime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::Store {

struct CountdownSpan;

class UILocalizedTimerWidget final : public platform::Component {
public:
    static constexpr std::string_view DAYS = "DAYS";
    static constexpr std::string_view HOURS = "HOURS";
    static constexpr std::string_view MINUTES = "MINUTES";
    static constexpr std::string_view SECONDS = "SECONDS";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::AppInfo::IDateTimeProvider& clock);

    // Counts down to time (local) from now on, and writes the text at once.
    void SetData(const app::DateTime& time);

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateTimer(bool forced);
    void WriteText(const CountdownSpan& span);

    platform::Ref<platform::Text> _localizeComponent;
    std::string _timerMinutesSecondsLocalizedString;
    std::string _timerHoursMinutesLocalizedString;
    std::string _timerDaysHoursLocalizedString;
    app::DateTime _time;
    double _lastTimeSpanSeconds = 0.0;
    const Dravik::AppInfo::IDateTimeProvider* _clock = nullptr;
};

}  // namespace brevok::Store
