// The PvP win screen's logic for one battle scene: it takes the win's rewards once, when the scene's
// container initialises, so what is shown, granted and reported is one draw. The base rewards are
// granted once the view has shown; a multiplier m grants only the difference (soft and stars times
// m minus what was granted; boosters are never granted twice). Each grant is committed at once.
// Without a PVP_LEVEL_WIN booster config the win shows and grants no booster (logged). Main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class CurrencyManager;
}
namespace brevok::Boosters {
class BoosterConfigurator;
}
namespace brevok::Gameplays {
class ILevelResultRewardsProvider;
}
namespace project::Rewards {
class IBoosterInventory;
}

namespace brevok::Pvp {

class PvpPlayerScoreController;
struct PvpResultScreenServices;

class PvpWinScreenController final : public platform::di::IInitializable {
public:
    struct RewardsData {
        int Soft = 0;
        int Stars = 0;
        int Boosters = 0;
        bool operator==(const RewardsData&) const = default;
    };

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Inject =
        platform::di::Inject<Gameplays::ILevelResultRewardsProvider&, Quenby::Currencies::CurrencyManager&,
                             PvpPlayerScoreController&, const Boosters::BoosterConfigurator&,
                             project::Rewards::IBoosterInventory&, const PvpResultScreenServices&>;
    PvpWinScreenController(Gameplays::ILevelResultRewardsProvider& rewards,
                           Quenby::Currencies::CurrencyManager& currencies, PvpPlayerScoreController& score,
                           const Boosters::BoosterConfigurator& boosters,
                           project::Rewards::IBoosterInventory& inventory,
                           const PvpResultScreenServices& services);
    PvpWinScreenController(const PvpWinScreenController&) = delete;
    PvpWinScreenController& operator=(const PvpWinScreenController&) = delete;

    void Initialize() override;

    // The snapshot's soft, stars and booster amounts; a missing entry throws std::logic_error.
    [[nodiscard]] RewardsData PrepareRewards() const;
    void ApplyBaseRewards(const RewardsData& data);
    // Grants soft and stars times multiplier minus the base; returns every amount multiplied.
    RewardsData ApplyMultiplierRewards(const RewardsData& data, int multiplier);
    void TrackLevelFinishEvent(const RewardsData& data) const;
    void TrackLevelRewardsEvent(const RewardsData& data, bool usedMultiplier) const;
    void RequestInterstitial(bool usedMultiplier) const;
    void GoToMenu() const;

    [[nodiscard]] const std::vector<project::Rewards::RewardEntityData>& Snapshot() const {
        return _snapshot;
    }

private:
    [[nodiscard]] int GetRequiredRewardAmount(project::Rewards::ERewardType type,
                                              const std::string& id) const;
    [[nodiscard]] const std::string* WinBoosterId() const;
    void EarnSoft(int amount, const char* resource);
    void EarnStars(int amount, const char* resource);

    Gameplays::ILevelResultRewardsProvider& _rewards;
    Quenby::Currencies::CurrencyManager& _currencies;
    PvpPlayerScoreController& _score;
    const Boosters::BoosterConfigurator& _boosters;
    project::Rewards::IBoosterInventory& _inventory;
    const PvpResultScreenServices& _services;
    std::vector<project::Rewards::RewardEntityData> _snapshot;
};

}  // namespace brevok::Pvp
