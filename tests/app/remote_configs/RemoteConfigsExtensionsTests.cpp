/*
 * Checks the typed getters that read a storage manager by key. The tests build a manager from
 * defaults and a new state provider, which starts at Default, so reads come from those defaults.
 * Enum reads try the text element first, then the int element, then the caller's fallback.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"

namespace Quenby::RemoteConfigs {
namespace {

// The values have gaps, so number 10 can match SLOW only by value, not by its position in the
// table.
enum class ESpeed { NONE = 0, SLOW = 10, FAST = 20 };
constexpr std::array<std::pair<std::string_view, ESpeed>, 3> SpeedNames{
    {{"NONE", ESpeed::NONE}, {"SLOW", ESpeed::SLOW}, {"FAST", ESpeed::FAST}}};

// Pointers are used so that an absent element (nullptr) differs from one that is present but empty
// or zero.
struct EnumCase {
    const char* name;
    const char* text;       // nullptr: no string element for the key
    const int* intElement;  // nullptr: no int element for the key
    ESpeed expected;
};

// A named constant, because the cases need an address to point to.
constexpr int TwentyAsInt = 20;

// "TURBO" with int 20 gives FAST: a text that matches no name counts as no answer, and the int
// element is tried next. Without that element the fallback NONE is returned.
TEST(RemoteConfigsExtensions, GetEnumReadsNamesOrNumbersAndFallsBackToTheIntElement) {
    const EnumCase cases[] = {
        {"name", "SLOW", nullptr, ESpeed::SLOW},
        {"name in another case", "fast", nullptr, ESpeed::FAST},
        {"number", "10", nullptr, ESpeed::SLOW},
        {"empty text uses the int element", "", &TwentyAsInt, ESpeed::FAST},
        {"unknown name uses the int element", "TURBO", &TwentyAsInt, ESpeed::FAST},
        {"unknown name and no int element", "TURBO", nullptr, ESpeed::NONE},
        {"no key at all", nullptr, nullptr, ESpeed::NONE},
    };
    for (const EnumCase& c : cases) {
        // Starts with no elements, so a key is declared just for the kinds that the case provides.
        RemoteConfigsStorage defaults;
        if (c.text != nullptr) {
            defaults.StringElements = {{"speed", c.text}};
        }
        if (c.intElement != nullptr) {
            defaults.IntElements = {{"speed", *c.intElement}};
        }
        RemoteConfigsStateProvider states;
        RemoteConfigStorageManager manager("gameplay", defaults, states);

        EXPECT_EQ(RemoteConfigsExtensions::GetEnum(manager, "speed", ESpeed::NONE, SpeedNames), c.expected)
            << c.name;
    }
}

TEST(RemoteConfigsExtensions, TypedGettersReadTheCurrentSetWithTheCallersFallback) {
    RemoteConfigsStorage defaults;
    defaults.BoolElements = {{"on", true}};
    defaults.FloatElements = {{"delay", 0.5f}};
    RemoteConfigsStateProvider states;
    RemoteConfigStorageManager manager("ui", defaults, states);

    EXPECT_TRUE(RemoteConfigsExtensions::GetBool(manager, "on", false));
    EXPECT_FLOAT_EQ(RemoteConfigsExtensions::GetFloat(manager, "delay", 2.0f), 0.5f);
    // "on" exists, but as a bool. A key of another kind counts as missing, with no conversion, so
    // the fallback 2.0 comes back.
    EXPECT_FLOAT_EQ(RemoteConfigsExtensions::GetFloat(manager, "on", 2.0f), 2.0f);
    EXPECT_EQ(RemoteConfigsExtensions::GetInt(manager, "delay", -1), -1);
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
