// Whether the bottom menu has a PvP tab for the "Start PVP Game" GO to switch to. The PvP feature
// binds its own once its tab exists and raises IsOpenChanged when that changes; until then
// NoQuestsPvpTab answers that there is none, so the GO stays unavailable and nothing is switched.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Quests::StartPvpGame {

class IQuestsPvpTab {
public:
    virtual ~IQuestsPvpTab() = default;
    [[nodiscard]] virtual bool IsOpen() const = 0;

    // (is open) when the tab appears or goes.
    platform::Event<bool> IsOpenChanged;
};

class NoQuestsPvpTab final : public IQuestsPvpTab {
public:
    using Interfaces = platform::di::Interfaces<IQuestsPvpTab>;
    [[nodiscard]] bool IsOpen() const override { return false; }
};

}  // namespace brevok::Quests::StartPvpGame
