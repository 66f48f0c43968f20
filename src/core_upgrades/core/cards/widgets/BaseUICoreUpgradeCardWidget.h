// The base of a core-upgrade card's small widgets: it keeps the card's current data, shows it at
// once or animates from the previous data, and reports the player's actions (Clicked, and
// UpgradeRequested with the type, the cost and how it is paid). The card's state presenter feeds
// it and forwards its events. Main thread.
#pragma once

#include "app/types/ECostType.h"
#include "core_upgrades/core/cards/CoreUpgradeData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace brevok::CoreUpgrades::Widgets {

class BaseUICoreUpgradeCardWidget : public platform::Component {
public:
    [[nodiscard]] const CoreUpgradeData& Data() const { return _data; }
    // Keeps data and shows it at once.
    void SetupData(const CoreUpgradeData& data);
    // Keeps data; a widget whose object is not active in the hierarchy shows it at once, any other
    // animates from previousData over duration seconds. A cancel ends the animation where it is.
    platform::Task<> UpdateDataAnimated(const CoreUpgradeData& previousData, const CoreUpgradeData& data,
                                        float duration, platform::CancellationToken token);

    platform::Event<> Clicked;
    platform::Event<app::EUpgradeType, int, app::ECostType> UpgradeRequested;

protected:
    // Shows data at once; the base shows nothing.
    virtual void SetupDataInternal(const CoreUpgradeData& data);
    // Animates between the two records; the base finishes at once.
    virtual platform::Task<> UpdateDataAnimatedInternal(CoreUpgradeData previousData, CoreUpgradeData newData,
                                                        float duration, platform::CancellationToken token);

    void InvokeUpgradeRequest(app::EUpgradeType upgradeType, int cost, app::ECostType costType);
    void InvokeClick();

    CoreUpgradeData _data;
};

}  // namespace brevok::CoreUpgrades::Widgets
