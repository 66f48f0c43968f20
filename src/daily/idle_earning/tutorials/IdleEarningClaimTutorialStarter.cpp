/*
 * Loads the starter's config from JSON and ties the start attempt to the popup's shown event. The
 * subscription lives between InternalInitialize and InternalDispose, and the start condition is
 * read afresh from the rewards service.
 */
#include "daily/idle_earning/tutorials/IdleEarningClaimTutorialStarter.h"

#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/IdleEarningViewController.h"
#include "menu/tutorials/TutorialStarterConfigReader.h"

namespace brevok::App::Tutorials::IdleEarningClaimTutorial {

IdleEarningClaimTutorialStarterConfig IdleEarningClaimTutorialStarterConfig::Load(const nlohmann::json& record,
                                                                                  std::string_view source) {
    IdleEarningClaimTutorialStarterConfig config;
    // The source and type name go to the reader to identify the record.
    platform::JsonRecordReader reader(record, std::string(source), "IdleEarningClaimTutorialStarterConfig");
    Dravik::Tutorials::ReadStarterConfig(reader, config);
    return config;
}

void IdleEarningClaimTutorialStarter::InternalInitialize() {
    BaseTutorialStarter::InternalInitialize();
    _subscriptions.Add(_idleEarningViewController.PopupShown, [this] { TryStart({}, nullptr); });
}

void IdleEarningClaimTutorialStarter::InternalDispose() {
    // Teardown mirrors setup: the popup subscription goes first, then the base is disposed.
    _subscriptions.Clear();
    BaseTutorialStarter::InternalDispose();
}

bool IdleEarningClaimTutorialStarter::ShouldStart() const {
    return IsEnabled() && _idleEarningRewardsService.CanClaimIdleReward();
}

}  // namespace brevok::App::Tutorials::IdleEarningClaimTutorial
