// The PvP lose screen's logic for one battle scene: the loss's rewards are taken once, when the
// scene's container initialises. The stars shown and taken never exceed what the player holds (a
// player with 2 stars who loses 5 sees -2 and ends at 0). Main thread only.
#pragma once

#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class CurrencyManager;
}
namespace brevok::Gameplays {
class ILevelResultRewardsProvider;
}

namespace brevok::Pvp {

class PvpPlayerScoreController;
struct PvpResultScreenServices;

class PvpLoseScreenController final : public platform::di::IInitializable {
public:
    struct RewardsData {
        int Soft = 0;
        // Zero or below.
        int Stars = 0;
        bool operator==(const RewardsData&) const = default;
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject =
        platform::di::Inject<Gameplays::ILevelResultRewardsProvider&, Quenby::Currencies::CurrencyManager&,
                             PvpPlayerScoreController&, const PvpResultScreenServices&>;
    PvpLoseScreenController(Gameplays::ILevelResultRewardsProvider& rewards,
                            Quenby::Currencies::CurrencyManager& currencies, PvpPlayerScoreController& score,
                            const PvpResultScreenServices& services)
        : _rewards(rewards), _currencies(currencies), _score(score), _services(services) {}
    PvpLoseScreenController(const PvpLoseScreenController&) = delete;
    PvpLoseScreenController& operator=(const PvpLoseScreenController&) = delete;

    void Initialize() override;

    // The snapshot's soft and stars, the stars clamped to -Amount; a missing entry throws.
    [[nodiscard]] RewardsData PrepareRewards() const;
    // Earns the soft, then takes |Stars| off the score.
    void ApplyRewards(const RewardsData& data);
    void TrackLevelFinishEvent(const RewardsData& data) const;
    void TrackLevelRewardsEvent(const RewardsData& data) const;
    void RequestInterstitial() const;
    void GoToMenu() const;

private:
    Gameplays::ILevelResultRewardsProvider& _rewards;
    Quenby::Currencies::CurrencyManager& _currencies;
    PvpPlayerScoreController& _score;
    const PvpResultScreenServices& _services;
    std::vector<project::Rewards::RewardEntityData> _snapshot;
};

}  // namespace brevok::Pvp
