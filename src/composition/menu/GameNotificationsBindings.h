// The game's notifications joined to the app: the planner's module with the shipped timetable and
// groups, the consent seam over the consent provider, the quests and region-rush sources (stand-ins
// that make their groups never schedulable until those features bind theirs) and the sheet "groups".
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/balance/BaseCsvSheetParser.h"
#include "services/notifications/BaseNotificationsModuleInstaller.h"

namespace project {

// The module for the notifications installer's list. Its Bind also binds the consent adapter
// (over Dravik::Consents::IConsentProvider) and the two stand-in sources when nothing else has. Each
// group's config comes from assetsRoot/configs/notifications/<id>.json; a config refused at load is
// left out, with its error. runSeed is the run's `--seed`.
[[nodiscard]] std::unique_ptr<Dravik::Notifications::BaseNotificationsModuleInstaller>
MakeGameNotificationsModule(const std::filesystem::path& assetsRoot, std::optional<std::uint64_t> runSeed);

// The parser of the sheet "notifications" (page "groups") for the balance pipeline's list.
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
NotificationsSheetParsers();

}  // namespace project
