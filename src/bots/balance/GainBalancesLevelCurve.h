// A bots' level curve read from balance points and their extrapolation (the skin upgrade and
// promotion curves of the bots' sheet).
#pragma once

#include "battle/balance/GainBalances.h"
#include "bots/skins/BotSkinsRegistry.h"

namespace brevok::Bots {

class GainBalancesLevelCurve final : public IBotLevelCurve {
public:
    explicit GainBalancesLevelCurve(Gameplays::GainBalances balances) : _balances(std::move(balances)) {}
    [[nodiscard]] float GetValue(int levelNumber) const override { return _balances.GetValue(levelNumber); }
    [[nodiscard]] const Gameplays::GainBalances& Balances() const { return _balances; }

private:
    Gameplays::GainBalances _balances;
};

}  // namespace brevok::Bots
