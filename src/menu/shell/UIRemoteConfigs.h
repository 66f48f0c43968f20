// The typed reader of the "ui" remote-configuration storage: from which campaign level parts of the
// menu show or unlock, when the battle's leave button and the win screen's multiplier show, the win
// screen's continue delays, and the skip-currency intro. Every read goes to the storage's current
// value set (nothing cached); a key the storage lacks reads as 0. A timing outside its bounds is
// held at the nearest bound (a value that is not a number reads as 0), with a warning. Main thread
// only.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
}

namespace brevok::Menu {

class UIRemoteConfigs final {
public:
    struct RemoteConfigsKeys {
        static constexpr const char* Id = "ui";
        static constexpr std::string_view ui_show_menu_pvp_elements_from_level =
            "ui_show_menu_pvp_elements_from_level";
        static constexpr std::string_view ui_show_menu_coming_soon_elements_from_level =
            "ui_show_menu_coming_soon_elements_from_level";
        static constexpr std::string_view ui_show_menu_navigation_from_level =
            "ui_show_menu_navigation_from_level";
        static constexpr std::string_view ui_unlock_menu_inventory_from_level =
            "ui_unlock_menu_inventory_from_level";
        static constexpr std::string_view ui_unlock_menu_store_from_level = "ui_unlock_menu_store_from_level";
        static constexpr std::string_view ui_unlock_menu_perks_from_level = "ui_unlock_menu_perks_from_level";
        static constexpr std::string_view ui_show_game_leave_button_from_level =
            "ui_show_game_leave_button_from_level";
        static constexpr std::string_view ui_show_game_countdown_from_level =
            "ui_show_game_countdown_from_level";
        static constexpr std::string_view ui_level_win_show_multiply_from_level =
            "ui_level_win_show_multiply_from_level";
        static constexpr std::string_view ui_level_win_show_continue_delay =
            "ui_level_win_show_continue_delay";
        static constexpr std::string_view ui_level_win_simple_show_continue_delay =
            "ui_level_win_simple_show_continue_delay";
        static constexpr std::string_view ui_show_skipits_intro_from_level =
            "ui_show_skipits_intro_from_level";
        static constexpr std::string_view ui_menu_enter_windows_queue = "ui_menu_enter_windows_queue";
    };

    // The win screen's continue button shows at most this long after the screen: a remote value
    // that waits longer would keep a player from the menu.
    static constexpr float MaxContinueDelaySeconds = 10.0f;
    static constexpr float MinContinueDelaySeconds = 0.0f;

    using Inject =
        platform::di::Inject<platform::di::Id<"ui", Quenby::RemoteConfigs::RemoteConfigStorageManager&>>;
    explicit UIRemoteConfigs(Quenby::RemoteConfigs::RemoteConfigStorageManager& storage)
        : _storage(storage) {}
    UIRemoteConfigs(const UIRemoteConfigs&) = delete;
    UIRemoteConfigs& operator=(const UIRemoteConfigs&) = delete;

    [[nodiscard]] int ui_show_menu_pvp_elements_from_level() const;
    [[nodiscard]] int ui_show_menu_coming_soon_elements_from_level() const;
    [[nodiscard]] int ui_show_menu_navigation_from_level() const;
    [[nodiscard]] int ui_unlock_menu_inventory_from_level() const;
    [[nodiscard]] int ui_unlock_menu_store_from_level() const;
    [[nodiscard]] int ui_unlock_menu_perks_from_level() const;
    [[nodiscard]] int ui_show_game_leave_button_from_level() const;
    [[nodiscard]] int ui_show_game_countdown_from_level() const;
    [[nodiscard]] int ui_level_win_show_multiply_from_level() const;
    [[nodiscard]] float ui_level_win_show_continue_delay() const;
    [[nodiscard]] float ui_level_win_simple_show_continue_delay() const;
    [[nodiscard]] int ui_show_skipits_intro_from_level() const;

    [[nodiscard]] const Quenby::RemoteConfigs::RemoteConfigStorageManager& Storage() const {
        return _storage;
    }

private:
    [[nodiscard]] int Int(std::string_view key) const;
    [[nodiscard]] float Float(std::string_view key) const;
    // The value of key held to [low, high]; outside, or not a number, logged.
    [[nodiscard]] float Seconds(std::string_view key, float low, float high) const;

    Quenby::RemoteConfigs::RemoteConfigStorageManager& _storage;
};

}  // namespace brevok::Menu
