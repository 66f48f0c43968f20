// A building captured from a skill owner does not produce for a while: one production lock for
// Stat2 seconds of the owner it was taken from. Captured again from another owner with the skill it
// stays paused (still one lock) with that owner's countdown; captured from an owner without it, the
// pause ends at once. Stat1 is not read. Main thread only.
#pragma once

#include "abilities/skills/SkillConfig.h"
#include "abilities/skills/TemporarySkillBehaviour.h"
#include "battle/stats/IImpactable.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
}  // namespace brevok::Gameplays

namespace brevok::Skills {

class PauseProductionAfterCaptureBehaviour final
    : public TemporarySkillBehaviour<PauseProductionAfterCaptureSkillConfig, Gameplays::IImpactable> {
public:
    using Interfaces = platform::di::Interfaces<ISkillBehaviour>;
    using Inject =
        platform::di::Inject<Gameplays::BuildingsEventsBus&, platform::Clock&, Gameplays::ILevelController&>;
    PauseProductionAfterCaptureBehaviour(Gameplays::BuildingsEventsBus& buildingsEvents, platform::Clock& clock,
                                         Gameplays::ILevelController& levelController);

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::PauseProductionAfterCapture; }

protected:
    void InternalRemoveAffected(Gameplays::IImpactable& target) override;
    void SubscribeSpecific() override;
    void UnsubscribeSpecific() override;

private:
    void OnBuildingOwnerChanged(Gameplays::Building& building, app::PlayerType newOwner, app::PlayerType oldOwner);

    Gameplays::BuildingsEventsBus& _buildingsEvents;
    platform::SubscriptionId _ownerChangedSubscription = 0;
};

}  // namespace brevok::Skills
