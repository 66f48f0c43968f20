// The player's PvP score, the "PvpScores" currency (shown as stars): Amount rounds it to the
// nearest integer (halves to even); Earn adds, Lose takes at most what the player holds; both raise
// AmountChanged with the new Amount, a loss of 0 included (the league is then evaluated again).
// Without the currency in the configs (logged by the manager) the score stays 0. Main thread only.
#pragma once

#include "platform/di/Inject.h"
#include "pvp/matches/leagues/IPvpPlayerScore.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::Pvp {

class PvpPlayerScoreController final : public IPvpPlayerScore {
public:
    static constexpr const char* CurrencyId = "PvpScores";

    using Interfaces = platform::di::Interfaces<IPvpPlayerScore>;
    using Inject = platform::di::Inject<Quenby::Currencies::CurrencyManager&>;
    explicit PvpPlayerScoreController(Quenby::Currencies::CurrencyManager& currencies);
    PvpPlayerScoreController(const PvpPlayerScoreController&) = delete;
    PvpPlayerScoreController& operator=(const PvpPlayerScoreController&) = delete;

    [[nodiscard]] Quenby::Currencies::Currency* Currency() const { return _currency; }
    [[nodiscard]] int Amount() const override;
    void Earn(int value);
    void Lose(int value) override;

private:
    Quenby::Currencies::Currency* _currency = nullptr;
};

}  // namespace brevok::Pvp
