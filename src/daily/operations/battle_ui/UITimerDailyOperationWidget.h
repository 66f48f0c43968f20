// One countdown row of the HUD's column: its title and a digital countdown that runs by itself. The
// end it is given is one second past the remaining span, so the last whole second shows in full.
// Template fields: _titleText (Text), _timerWidget (the node holding the store's UITimerWidget).
// Main thread only.
#pragma once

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
namespace brevok::Gameplays {
struct ObjectiveTimerVisualData;
}
namespace brevok::Store {
class UITimerWidget;
}

namespace brevok::App::DailyOperations::UI {

class UITimerDailyOperationWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(const Dravik::AppInfo::IDateTimeProvider& clock);

    // Titles the row with the visual's title term and activates the row.
    void ApplyVisual(const Gameplays::ObjectiveTimerVisualData& visual);
    // Sets the countdown's end to local now + remainingSeconds + 1 s.
    void SetRemainingSeconds(double remainingSeconds);
    // Deactivates the row.
    void Hide();

    // The end the countdown was last given; MinValue before the first.
    [[nodiscard]] const app::DateTime& EndTime() const { return _endTime; }

private:
    platform::Ref<platform::Text> _titleText;
    platform::Ref<Store::UITimerWidget> _timerWidget;
    const Dravik::AppInfo::IDateTimeProvider* _clock = nullptr;
    app::DateTime _endTime;
};

}  // namespace brevok::App::DailyOperations::UI
