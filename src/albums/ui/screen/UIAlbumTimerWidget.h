// The countdown to the album's end, then the ended look. The look only follows the clock: marking
// the album expired belongs to the albums' window turn. Template fields: "canvasGroup" (the widget),
// "timerCanvasGroup" (the countdown), "timer" (UILocalizedTimerWidget), "expiredLabel" (Text).
#pragma once

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform
namespace Dravik::AppInfo {
class IDateTimeProvider;
}
namespace brevok::Store {
class UILocalizedTimerWidget;
}
namespace brevok::App::Albums {
class AlbumRuntimeData;
struct AlbumGenData;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIAlbumTimerWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::AppInfo::IDateTimeProvider& clock);

    // Ends StartTimestamp + DurationInDays days; shows the ended look at once when the album is
    // marked expired or its end is not after now.
    void SetData(const AlbumRuntimeData& album, const AlbumGenData& genData);
    void Hide();

    [[nodiscard]] bool IsAlbumExpired() const { return _isAlbumExpired; }
    [[nodiscard]] const app::DateTime& AlbumEndTimestamp() const { return _albumEndTimestamp; }

    // Raised on every change of the expired look, whatever its value.
    platform::Event<> TimerExpired;

protected:
    void Awake() override;
    void Update() override { CheckExpiration(); }

private:
    void SetExpired(bool isExpired);
    void CheckExpiration();

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::CanvasGroup> _timerCanvasGroup;
    platform::Ref<brevok::Store::UILocalizedTimerWidget> _timerWidget;
    platform::Ref<platform::Text> _expiredLabel;
    Dravik::AppInfo::IDateTimeProvider* _clock = nullptr;
    app::DateTime _albumEndTimestamp;
    bool _isAlbumExpired = false;
    bool _hasData = false;
};

}  // namespace brevok::App::Albums::UI
