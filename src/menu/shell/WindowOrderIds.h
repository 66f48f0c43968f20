// The ids of the main menu's windows (their WindowOrderId and their key in the remote order). A
// feature's window joins the queue when that feature is built; until then its id is only listed.
#pragma once

#include <array>
#include <string_view>

namespace brevok::Menu::WindowOrderIds {

// The queue compares ids with plain ==, case included: an entry "Banner" in the configured order
// does not match "banner", and that window then runs after the configured ones.
inline constexpr std::string_view SkipitsIntro = "skipits_intro";
inline constexpr std::string_view OfferSystem = "offer_system";
inline constexpr std::string_view Banner = "banner";
inline constexpr std::string_view Interstitial = "interstitial";
inline constexpr std::string_view RouletteV1 = "roulette_v1";
inline constexpr std::string_view NewMenuElements = "new_menu_elements";
inline constexpr std::string_view IdleEarning = "idle_earning";
inline constexpr std::string_view BattlePassSeasonEnd = "battle_pass_season_end";
// WindowsQueueController spells this id again as its own TutorialsWindowId and recognises the
// tutorials window by that copy. The two literals must stay equal: if only one changed, a window
// using this id would still queue but would no longer be asked again after later windows.
inline constexpr std::string_view MenuTutorials = "menu_tutorials";
inline constexpr std::string_view DailyOperations = "daily_operations";
inline constexpr std::string_view Albums = "albums";
inline constexpr std::string_view StickersPacksByLevel = "stickers_packs_by_level";
inline constexpr std::string_view RateUs = "rate_us";
inline constexpr std::string_view RegionRushLeaderboard = "region_rush_leaderboard";
inline constexpr std::string_view RegionRushRaceIsOver = "region_rush_race_is_over";
inline constexpr std::string_view RegionRushStart = "region_rush_start";
inline constexpr std::string_view RegionProgress = "region_progress";

// The size is written out: an eighteenth entry does not compile until 17 is raised, while removing
// an entry and leaving 17 compiles with an empty id at the end. A new constant must be added here
// by hand. The sequence is not the show order, which the queue takes from SetupOrder and
// registration.
inline constexpr std::array<std::string_view, 17> All{SkipitsIntro,
                                                      OfferSystem,
                                                      Banner,
                                                      Interstitial,
                                                      RouletteV1,
                                                      NewMenuElements,
                                                      IdleEarning,
                                                      BattlePassSeasonEnd,
                                                      MenuTutorials,
                                                      DailyOperations,
                                                      Albums,
                                                      StickersPacksByLevel,
                                                      RateUs,
                                                      RegionRushLeaderboard,
                                                      RegionRushRaceIsOver,
                                                      RegionRushStart,
                                                      RegionProgress};

}  // namespace brevok::Menu::WindowOrderIds
