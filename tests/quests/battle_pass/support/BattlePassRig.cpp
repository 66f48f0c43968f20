/*
 * Builds the surroundings a battle pass test runs in: a small catalogue, remote settings, quest
 * and purchase services and a container of the pass's own. The constructor restores the save and
 * binds the shared services in the economy's container; Start then starts the economy, creates a
 * child container and installs the pass in it. After that, Unlock, AddTrophyPoints and
 * SetRemoteEnabled play the outside events the pass reacts to, and Hard and Soft read the wallet
 * to check what was paid.
 */
#include "quests/battle_pass/support/BattlePassRig.h"

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "menu/shell/PopupDISpawnService.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "quests/battle_pass/season/BattlePassPopupService.h"
#include "quests/battle_pass/season/BattlePassServicesInstaller.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"

namespace battle_pass_tests {

namespace {

using namespace brevok::BattlePass;
using project::Rewards::CurrencyRewardData;

// No popup library here: every spawn fails.
class NoPopups final : public brevok::Menu::IGamePopupDiSpawnService {
public:
    platform::Popup* SpawnPopup(std::string_view, bool) override { return nullptr; }
    platform::Popup* ShowPopup(std::string_view, bool) override { return nullptr; }
};

}  // namespace

// Makes one season "bp" with a content and a progression for each binding; all contents share the
// endless reward "e0". With two bindings the progressions are "p0" and "p1", titled "title_0" and
// "title_1".
BattlePassCatalogConfig MakeCatalog(const CatalogSpec& spec) {
    project::Rewards::LocalizationData seasonEnd;
    seasonEnd.TitleLocalizedString = "battle_pass_season_end_title";
    seasonEnd.DescriptionLocalizedString = "battle_pass_season_end_description";
    BattlePassCatalogConfig catalog(seasonEnd, BattlePassRemoteConfigData(250));
    BattlePassCatalogConfig::Progressions_t progressions;
    std::vector<BattlePassSeasonDefinition::ContentBinding> contents;
    for (int b = 0; b < spec.bindings; ++b) {
        std::vector<BattlePassLevelDefinition> levels;
        for (std::size_t i = 0; i < spec.thresholds.size(); ++i) {
            // Levels count from 1 and so do the rewards: the level at position 1 is level 2 and
            // pays 20 Soft on the free track and 2 Hard on the premium one.
            const int level = static_cast<int>(i) + 1;
            // A spec may list fewer prices than thresholds; levels past the end of the list cost
            // 5.
            const int cost = i < spec.hardCosts.size() ? spec.hardCosts[i] : 5;
            levels.emplace_back(spec.thresholds[i], cost,
                                std::make_shared<CurrencyRewardData>("Soft", 10 * level),
                                std::make_shared<CurrencyRewardData>("Hard", level));
        }
        progressions.emplace_back("p" + std::to_string(b), std::move(levels));
        contents.emplace_back("p" + std::to_string(b), "e0", "title_" + std::to_string(b));
    }
    BattlePassCatalogConfig::EndlessRewards_t endless;
    endless.emplace_back("e0", spec.endlessPoints, std::make_shared<CurrencyRewardData>("Soft", 50));
    BattlePassCatalogConfig::Seasons_t seasons;
    seasons.emplace_back("bp", spec.anchor, spec.availableFromLevel, spec.productId, spec.durationType,
                         spec.durationDays, std::move(contents));
    catalog.SetBalance(std::move(seasons), std::move(progressions), std::move(endless));
    return catalog;
}

// Takes the save a former run left behind, so a test can play a restart by passing on what another
// rig committed.
BattlePassRig::BattlePassRig(const CatalogSpec& spec, const Committed& committed)
    : collections({Dravik::Quests::QuestsCollectionConfig("daily_quest", nullptr, {}, {})}),
      catalog(MakeCatalog(spec)) {
    // Done before any service is started, so that the pass finds the restored data when it first
    // reads the store.
    store.Restore(committed);
    Quenby::RemoteConfigs::RemoteConfigsStorage events;
    // The pass is switched on from the beginning; a test that wants it off calls SetRemoteEnabled.
    events.BoolElements.emplace_back("event_battle_pass_enabled", true);
    const std::vector<Quenby::RemoteConfigs::RemoteConfigConsumerParams> consumers{{"events", events}};
    remote = std::make_unique<Quenby::RemoteConfigs::RemoteConfigStorageManagers>(consumers, remoteStates);
    auto& parent = economy.Container();
    // Instances bound this way belong to the rig, which therefore has to live as long as the
    // containers that refer to them.
    parent.Bind<Dravik::Quests::QuestsCollectionConfigs>().FromInstance(collections);
    parent.Bind<Dravik::Quests::QuestsCollectionIdContainer>().AsSingle();
    parent.Bind<Dravik::Quests::QuestSystemsController>().AsSingle();
    parent.Bind<Dravik::Quests::Timer::QuestResetTimerService>().AsSingle();
    parent.Bind<Dravik::Quests::TrophyRoad::TrophyRoadPointsService>().AsSingle();
    parent.Bind<Quenby::Purchases::IPurchasesFacade>().FromInstance(purchases);
    parent.Bind<brevok::IAPs::Registry::IAPPurchaseRegistry>().AsSingle();
    parent.Bind<brevok::OfferSystem::OfferSystemAnalytics>().AsSingle();
    parent.Bind<BattlePassCatalogConfig>().FromInstance(catalog);
    parent.Bind<Quenby::RemoteConfigs::RemoteConfigStorageManagers>().FromInstance(*remote);
    parent.Bind<brevok::Menu::IGamePopupDiSpawnService>().FromFactory(
        [](platform::di::Container&) { return std::make_unique<NoPopups>(); });
}

// A rig that was never started has no pass container. One that was is disposed here, before the
// members its services refer to are destroyed.
BattlePassRig::~BattlePassRig() {
    if (_pass != nullptr) {
        _pass->Dispose();
    }
}

// The order is fixed: the economy runs first, then all pass bindings are made, and the child
// container starts last, when everything its services ask for is in place.
void BattlePassRig::Start() {
    economy.Start();
    _pass = economy.Container().CreateSubContainer();
    auto& c = *_pass;
    // The clock and the popup recorder are bound in the child container, so a test moves time for
    // the pass by setting utc.
    c.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(utc);
    c.Bind<project::Rewards::IRewardsViewController>().FromInstance(popup);
    BattlePassServicesInstaller::InstallSeason(c);
    BattlePassServicesInstaller::InstallProgress(c);
    BattlePassServicesInstaller::InstallRewards(c);
    BattlePassServicesInstaller::InstallPremium(c);
    c.Bind<BattlePassPopupService>().AsSingle();
    c.Bind<IBattlePassScreenEvents>().FromInstance(screen);
    BattlePassServicesInstaller::InstallAnalytics(c);
    c.Start();
}

// Fulfils the two conditions for a season, player level 2 and active daily quests. With the remote
// switch on, season 1 begins during this call.
void BattlePassRig::Unlock() {
    economy.level.Set(2);
    economy.Get<Dravik::Quests::QuestSystemsController>().Activate("daily_quest");
}

// Raises the trophy road's event directly, so the pass hears of new points without a quest having
// to be finished.
void BattlePassRig::AddTrophyPoints(int points) {
    economy.Get<Dravik::Quests::TrophyRoad::TrophyRoadPointsService>().PointsAdded.Invoke(points,
                                                                                          "daily_quest");
}

// The name "events" must be the one the constructor registered. A change here is noticed by the
// pass only at its next evaluation, for example when the level changes.
void BattlePassRig::SetRemoteEnabled(bool enabled) {
    Quenby::RemoteConfigs::RemoteConfigsStorage values;
    values.BoolElements.emplace_back("event_battle_pass_enabled", enabled);
    remote->Find("events")->SetConfigs(Quenby::RemoteConfigs::EStoragesState::Default, values);
}

// The current amount as an int; tests read it before and after a grant and compare the difference.
int BattlePassRig::Hard() {
    return static_cast<int>(economy.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Hard")->Amount());
}

int BattlePassRig::Soft() {
    return static_cast<int>(economy.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Amount());
}

}  // namespace battle_pass_tests
