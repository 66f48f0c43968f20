// The time left until the offer's duration end, through a localized timer. The end is held to at
// most the offer's duration from now, also while it shows: a device clock set back never makes the
// countdown longer than the offer lasts. Offers without a finite duration count down to their end
// as it is. Fields: "timerWidget" (the UILocalizedTimerWidget).
#pragma once

#include "app/time/DateTime.h"
#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}
namespace brevok::Store {
class UILocalizedTimerWidget;
}

namespace brevok::OfferSystem {
class OfferDefinitionsCollection;
}

namespace brevok::OfferSystem::UI {

class UICountdownWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::AppInfo::IDateTimeProvider& clock, OfferDefinitionsCollection& definitions);

    void OnShowStarted() override;
    void OnHideStarted() override { _isCounting = false; }

    // end, or now plus durationMinutes when that comes first; a negative duration keeps end.
    [[nodiscard]] static app::DateTime ClampedEnd(const app::DateTime& end, const app::DateTime& now,
                                                  long long durationMinutes);

protected:
    void Update() override;

private:
    void ApplyEnd();

    platform::Ref<Store::UILocalizedTimerWidget> _timerWidget;
    Dravik::AppInfo::IDateTimeProvider* _clock = nullptr;
    OfferDefinitionsCollection* _definitions = nullptr;
    app::DateTime _end;
    long long _durationMinutes = -1;
    bool _isCounting = false;
};

}  // namespace brevok::OfferSystem::UI
