/*
 * Builds the notifications module in two stages. MakeGameNotificationsModule reads the timetable
 * and each group's JSON at once and packs them into a planner; the bindings happen later, when the
 * module's Bind is called with a container. Bind adds the consent adapter, fills in the quests and
 * region-rush sources if nobody has bound them, and then lets the planner bind itself. The
 * balance-sheet parser is made separately and shares no state with the module.
 */
#include "composition/menu/GameNotificationsBindings.h"

#include <string>
#include <utility>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/grants/AlbumsAutoPackGrantController.h"
#include "albums/core/notifications/AlmostExpiredNotificationsGroup.h"
#include "albums/core/notifications/ExpiredNotificationsGroup.h"
#include "albums/core/notifications/HaveStickersPacksNotificationsGroup.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "app/balance/ShippedBalanceSheets.h"
#include "composition/menu/NotificationsConsentAdapter.h"
#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningNotificationsGroup.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "daily/idle_earning/IdleTimeCounter.h"
#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "daily/lucky_wheel/notifications/LuckyWheelNotificationsGroup.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"
#include "economy/store/notifications/FreeStoreItemsNotificationsGroup.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "services/notifications/game/GameNotificationsModuleInstaller.h"
#include "services/notifications/game/groups/QuestsNotificationsGroup.h"
#include "services/notifications/game/groups/RegionRushNotificationsGroup.h"
#include "services/notifications/game/groups/SimpleGameNotificationsGroup.h"
#include "services/notifications/game/sheet/GroupsNotificationsSheetParsingProcessor.h"
#include "skins/notifications/SkinsUpgradesNotificationsGroup.h"

namespace project {
namespace {

namespace Notifications = Dravik::Notifications;

// Until quests land there is no collection to remind of.
class NoQuestsNotificationsSource final : public Notifications::IQuestsNotificationsSource {
public:
    using Interfaces = platform::di::Interfaces<Notifications::IQuestsNotificationsSource>;
    // The empty list leaves nothing to iterate; the methods below still answer for an id passed to
    // them directly, with inactive, no states and a default time.
    [[nodiscard]] std::vector<std::string> QuestsCollectionIds() const override { return {}; }
    [[nodiscard]] bool IsActive(const std::string&) const override { return false; }
    [[nodiscard]] std::vector<Notifications::EQuestState> GetQuestStates(const std::string&) const override {
        return {};
    }
    // A default-constructed time stands for no reset. IsActive is false for every id, so it should
    // be asked first.
    [[nodiscard]] app::DateTime PreviousResetTime(const std::string&) const override {
        return app::DateTime();
    }
};

// Until the region race lands there is no stage.
class NoRegionRushNotificationsSource final : public Notifications::IRegionRushNotificationsSource {
public:
    using Interfaces = platform::di::Interfaces<Notifications::IRegionRushNotificationsSource>;
    // Returns false without writing the out parameter, so the caller must not read the time after
    // a false.
    [[nodiscard]] bool TryGetStartStageTime(app::DateTime&) const override { return false; }
};

// Wraps the planner's module so that the seams are bound in the same Bind call as the planner, and
// just before it.
class GameNotificationsBindingsModule final : public Notifications::BaseNotificationsModuleInstaller {
public:
    explicit GameNotificationsBindingsModule(Notifications::GameNotificationsModuleInstaller planner)
        : _planner(std::move(planner)) {}

    void Bind(platform::di::Container& container) override {
        // Bound with no check for an earlier binding, unlike the two sources below.
        container.BindInterfacesTo<NotificationsConsentAdapter>().AsSingle();
        if (!container.HasBinding(typeid(Notifications::IQuestsNotificationsSource))) {
            container.BindInterfacesTo<NoQuestsNotificationsSource>().AsSingle();
        }
        if (!container.HasBinding(typeid(Notifications::IRegionRushNotificationsSource))) {
            container.BindInterfacesTo<NoRegionRushNotificationsSource>().AsSingle();
        }
        _planner.Bind(container);
    }

private:
    // Held by value and filled by a move, so the wrapper owns the planner's module with its
    // timetable and groups.
    Notifications::GameNotificationsModuleInstaller _planner;
};

// TInstaller must name its config type as Config and be constructible from one. The id doubles as
// the file name: "quests" reads quests.json in the folder. When the load fails nothing is
// appended, so the list never holds a null or an empty group.
template <class TInstaller>
void AddGroup(std::vector<std::unique_ptr<Notifications::BaseGameNotificationsGroupInstaller>>& installers,
              const std::filesystem::path& folder, const char* id) {
    typename TInstaller::Config config;
    if (Notifications::BaseGameNotificationGroupConfig::TryLoadFile(
            (folder / (std::string(id) + ".json")).string(), config)) {
        installers.push_back(std::make_unique<TInstaller>(std::move(config)));
    }
}

}  // namespace

std::unique_ptr<Notifications::BaseNotificationsModuleInstaller> MakeGameNotificationsModule(
    const std::filesystem::path& assetsRoot, std::optional<std::uint64_t> runSeed) {
    // The result of the load below is discarded, so the module is built whether or not the
    // timetable could be loaded.
    Notifications::NotificationsScheduleConfig schedule;
    (void)Notifications::NotificationsScheduleConfig::TryLoadShipped(assetsRoot, schedule);
    const std::filesystem::path folder = assetsRoot / "configs" / "notifications";
    std::vector<std::unique_ptr<Notifications::BaseGameNotificationsGroupInstaller>> groups;
    // Up to ten groups are added, in this order. A refused config shortens the list: if "quests"
    // fails, "skins_upgrades" moves from the fourth place to the third, so a group must not be
    // identified by its position.
    AddGroup<Notifications::SimpleGameNotificationsGroupInstaller>(groups, folder, "simple");
    AddGroup<brevok::Store::FreeStoreItemsNotificationsGroupInstaller>(groups, folder, "free_store_items");
    AddGroup<Notifications::QuestsNotificationsGroupInstaller>(groups, folder, "quests");
    AddGroup<brevok::Skins::SkinsUpgradesNotificationsGroupInstaller>(groups, folder, "skins_upgrades");
    AddGroup<Notifications::RegionRushNotificationsGroupInstaller>(groups, folder, "region_rush");
    AddGroup<brevok::IdleEarning::IdleEarningNotificationsGroupInstaller>(groups, folder, "idle_earning");
    AddGroup<brevok::App::LuckyWheel::LuckyWheelNotificationsGroupInstaller>(groups, folder, "lucky_wheel");
    AddGroup<brevok::App::Albums::HaveStickersPacksNotificationsGroupInstaller>(groups, folder, "albums_have_packs");
    AddGroup<brevok::App::Albums::AlmostExpiredNotificationsGroupInstaller>(groups, folder, "albums_almost_expired");
    AddGroup<brevok::App::Albums::ExpiredNotificationsGroupInstaller>(groups, folder, "albums_expired");
    // The schedule and the groups are moved into the module, so neither local may be used after
    // this. The seed is copied as an optional, and an absent one stays absent.
    return std::make_unique<GameNotificationsBindingsModule>(
        Notifications::GameNotificationsModuleInstaller(std::move(schedule), std::move(groups), runSeed));
}

// Returns one parser or an empty list, never a null entry. An unknown sheet is logged as an error
// and the caller can still append the result to its own list.
std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> NotificationsSheetParsers() {
    std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> parsers;
    Quenby::BalanceSheets::CsvSheetParserConfig config;
    if (Quenby::BalanceSheets::TryFindShippedSheet("notifications", config)) {
        // The config filled in by TryFindShippedSheet is moved into the parser, which is why it is
        // read in this branch only.
        parsers.push_back(std::make_shared<Notifications::NotificationsCsvSheetParser>(
            "NotificationsCsvSheetParser", std::move(config)));
    } else {
        platform::Log::Error("GameNotificationsBindings", "NotificationsSheetParsers",
                             "no shipped sheet 'notifications'");
    }
    return parsers;
}

}  // namespace project
