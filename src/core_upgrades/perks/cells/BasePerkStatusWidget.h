// A status widget of a perk: it turns the perk's record into one visible state (a buy button, an
// ad button, a lock mark, ...) and reports its button's taps as UpgradeButtonClicked with how the
// player pays. Each kind shows its target object (its own node when none is set) only in its
// state; the notifier kind switches its notifier object instead.
#pragma once

#include "app/types/ECostType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace brevok::CoreUpgrades::Perks {

struct PerkItemData;

class BasePerkStatusWidget : public platform::Component {
public:
    virtual void UpdateContent(const PerkItemData& data) = 0;

    platform::Event<app::ECostType> UpgradeButtonClicked;

protected:
    void InvokeUpgradeButtonClicked(app::ECostType costType) { UpgradeButtonClicked.Invoke(costType); }
};

}  // namespace brevok::CoreUpgrades::Perks
