/*
 * Turns each named getter into one lookup in the storage, through three private readers. Levels go
 * through Int and are handed on as read, with no range check here. The two win-screen delays go
 * through Seconds, which builds on Float and adds the bounds and the warning.
 */
#include "menu/shell/UIRemoteConfigs.h"

#include <cmath>

#include <fmt/format.h>

#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "platform/core/Log.h"

namespace brevok::Menu {

namespace Extensions = Quenby::RemoteConfigs::RemoteConfigsExtensions;
using Keys = UIRemoteConfigs::RemoteConfigsKeys;

int UIRemoteConfigs::Int(std::string_view key) const {
    return Extensions::GetInt(_storage, key, 0);
}

float UIRemoteConfigs::Float(std::string_view key) const {
    return Extensions::GetFloat(_storage, key, 0.0f);
}

float UIRemoteConfigs::Seconds(std::string_view key, float low, float high) const {
    const float value = Float(key);
    // Both bounds are inclusive: 10 s passes unchanged and unlogged, and so does the 0 that a
    // missing key gives.
    if (value >= low && value <= high) {
        return value;
    }
    // NaN fails both comparisons above and would fail value < low as well, so it is tested first;
    // without that test it would become high, a 10 s wait. With bounds of 0 and 10, 12.5 becomes
    // 10, -1 becomes 0 and NaN becomes 0.
    const float held = std::isnan(value) ? 0.0f : value < low ? low : high;
    // Earlier warnings are not remembered, so a value out of bounds is logged on every read.
    platform::Log::Warning(
        "UIRemoteConfigs", "Seconds",
        fmt::format("\"{}\" is {} s, outside [{}, {}] s; {} s used", key, value, low, high, held));
    return held;
}

int UIRemoteConfigs::ui_show_menu_pvp_elements_from_level() const {
    return Int(Keys::ui_show_menu_pvp_elements_from_level);
}
int UIRemoteConfigs::ui_show_menu_coming_soon_elements_from_level() const {
    return Int(Keys::ui_show_menu_coming_soon_elements_from_level);
}
int UIRemoteConfigs::ui_show_menu_navigation_from_level() const {
    return Int(Keys::ui_show_menu_navigation_from_level);
}
int UIRemoteConfigs::ui_unlock_menu_inventory_from_level() const {
    return Int(Keys::ui_unlock_menu_inventory_from_level);
}
int UIRemoteConfigs::ui_unlock_menu_store_from_level() const {
    return Int(Keys::ui_unlock_menu_store_from_level);
}
int UIRemoteConfigs::ui_unlock_menu_perks_from_level() const {
    return Int(Keys::ui_unlock_menu_perks_from_level);
}
int UIRemoteConfigs::ui_show_game_leave_button_from_level() const {
    return Int(Keys::ui_show_game_leave_button_from_level);
}
int UIRemoteConfigs::ui_show_game_countdown_from_level() const {
    return Int(Keys::ui_show_game_countdown_from_level);
}
int UIRemoteConfigs::ui_level_win_show_multiply_from_level() const {
    return Int(Keys::ui_level_win_show_multiply_from_level);
}
float UIRemoteConfigs::ui_level_win_show_continue_delay() const {
    return Seconds(Keys::ui_level_win_show_continue_delay, MinContinueDelaySeconds, MaxContinueDelaySeconds);
}
float UIRemoteConfigs::ui_level_win_simple_show_continue_delay() const {
    return Seconds(Keys::ui_level_win_simple_show_continue_delay, MinContinueDelaySeconds,
                   MaxContinueDelaySeconds);
}
int UIRemoteConfigs::ui_show_skipits_intro_from_level() const {
    return Int(Keys::ui_show_skipits_intro_from_level);
}

}  // namespace brevok::Menu
