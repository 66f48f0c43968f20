// A digital countdown to a moment on the device's local clock, in fixed-width digits: days and hours
// ("03:04") while a day or more is left, hours and minutes ("01:15") while an hour or more is left,
// else minutes and seconds with a colon that blinks once a second ("09:05", "09 05"). The text
// changes once a second, or at once when the end moment moves later. Fields: "timerText" (the
// Text it writes; rich text is switched on for it), "mspace" (the width of each character in
// pixels).
#pragma once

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

class UITimerWidget final : public platform::Component {
public:
    static constexpr std::string_view VISIBLE_SEPARATOR = ":";
    static constexpr std::string_view HIDDEN_SEPARATOR = " ";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::AppInfo::IDateTimeProvider& clock);

    // Counts down to time (local) from now on, and writes the text at once.
    void SetData(const app::DateTime& time);

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateTimer(bool forced);
    void WriteText(const CountdownSpan& span, const app::DateTime& now);

    platform::Ref<platform::Text> _timerText;
    int _mspace = 0;
    app::DateTime _time;
    double _lastTimeSpanSeconds = 0.0;
    const Dravik::AppInfo::IDateTimeProvider* _clock = nullptr;
};

}  // namespace brevok::Store
