// The quest points the stars have yet to bring to the battle-pass panel: the panel's bar shows the
// saved points minus these, so it climbs one point per arriving star. It also tells the panel's
// endpoints which stars player is live. One per container; main thread only.
#pragma once

#include "platform/core/Event.h"

namespace brevok::BattlePass {

class UIBattlePassQuestStarsPlayer;

class BattlePassQuestStarsContext final {
public:
    BattlePassQuestStarsContext() = default;
    BattlePassQuestStarsContext(const BattlePassQuestStarsContext&) = delete;
    BattlePassQuestStarsContext& operator=(const BattlePassQuestStarsContext&) = delete;

    [[nodiscard]] int PendingPoints() const { return _pendingPoints; }
    // Each raises DisplayedPointsChanged.
    void AddPoints(int amount);
    void PresentPoint();
    void Clear();

    // The player the endpoints register their icons with; null while none is enabled.
    [[nodiscard]] UIBattlePassQuestStarsPlayer* Player() const { return _player; }
    void SetPlayer(UIBattlePassQuestStarsPlayer* player);

    platform::Event<> DisplayedPointsChanged;
    // Raised when the player changes, so endpoints enabled before it register again.
    platform::Event<> PlayerChanged;

private:
    int _pendingPoints = 0;
    UIBattlePassQuestStarsPlayer* _player = nullptr;
};

}  // namespace brevok::BattlePass
