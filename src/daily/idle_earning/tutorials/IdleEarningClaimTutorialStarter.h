// Starts the idle-earning tutorial on its own when the idle or instant earning popup has shown and
// an idle reward can be claimed. Config record: the common starter fields. Main thread only.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "menu/tutorials/BaseTutorialStarter.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::IdleEarning {
class IdleEarningRewardsService;
class IdleEarningViewController;
}  // namespace brevok::IdleEarning

namespace brevok::App::Tutorials::IdleEarningClaimTutorial {

// Adds no fields to the common config; being a type of its own, it can be bound and injected apart
// from other starters' configs.
struct IdleEarningClaimTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {
    static IdleEarningClaimTutorialStarterConfig Load(const nlohmann::json& record, std::string_view source);
};

// The view controller supplies the moment to try and the rewards service supplies the condition.
class IdleEarningClaimTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<IdleEarningClaimTutorialStarterConfig> {
public:
    using Inject = platform::di::Inject<const IdleEarningClaimTutorialStarterConfig&,
                                        Dravik::Tutorials::TutorialSystem&, IdleEarning::IdleEarningViewController&,
                                        IdleEarning::IdleEarningRewardsService&>;
    // Stores references without subscribing; listening begins in InternalInitialize.
    IdleEarningClaimTutorialStarter(const IdleEarningClaimTutorialStarterConfig& config,
                                    Dravik::Tutorials::TutorialSystem& tutorialSystem,
                                    IdleEarning::IdleEarningViewController& view,
                                    IdleEarning::IdleEarningRewardsService& rewards)
        : BaseTutorialStarter(config, tutorialSystem), _idleEarningViewController(view), _idleEarningRewardsService(rewards) {}

protected:
    // Sets up the base before subscribing, so a popup event cannot reach a starter whose base is
    // not yet initialized.
    void InternalInitialize() override;
    void InternalDispose() override;
    // Needs both the enabled flag and a claimable idle reward. Nothing is cached, so two calls may
    // differ once the reward has been claimed.
    [[nodiscard]] bool ShouldStart() const override;

private:
    // Neither this nor the service below is owned; both must outlive the starter.
    IdleEarning::IdleEarningViewController& _idleEarningViewController;
    IdleEarning::IdleEarningRewardsService& _idleEarningRewardsService;
    // Its handler captures this, so it has to be cleared before the starter goes away.
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials::IdleEarningClaimTutorial
