// The "ui" remote values as the menu reads them: the win screen's continue delays are held within
// their bounds, so no remote value keeps the continue button hidden.
#include "menu/shell/UIRemoteConfigs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/remote_configs/RemoteConfigConsumerParams.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "support/LogCapture.h"

namespace brevok::Menu {
namespace {

using Quenby::RemoteConfigs::RemoteConfigsStorage;

struct Delays {
    float win;
    float simple;
};

// Builds the chain from a raw storage to UIRemoteConfigs and returns both delays by value, so
// nothing refers to the local objects afterwards. The consumer's name "ui" is the one Find looks
// up.
Delays Read(float win, float simple) {
    RemoteConfigsStorage ui;
    ui.FloatElements = {{"ui_level_win_show_continue_delay", win},
                        {"ui_level_win_simple_show_continue_delay", simple}};
    Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
    const std::vector<Quenby::RemoteConfigs::RemoteConfigConsumerParams> consumers{{"ui", ui}};
    Quenby::RemoteConfigs::RemoteConfigStorageManagers storages{consumers, states};
    UIRemoteConfigs configs(*storages.Find("ui"));
    return {configs.ui_level_win_show_continue_delay(), configs.ui_level_win_simple_show_continue_delay()};
}

TEST(UIRemoteConfigsTest, ContinueDelaysOutsideTheirBoundsAreHeldAtTheNearestBoundWithAWarning) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float remote;
        float kept;
        const char* warning;
    };
    // The range is closed: 10 s passes without a warning. 3e38 and infinity come down to 10, and
    // -4 goes up to 0. NaN compares false with both bounds, so ordinary less-than checks would let
    // it through; it must end as 0.
    const Case cases[] = {
        {"shipped", 2.0f, 2.0f, nullptr},
        {"at the bound", UIRemoteConfigs::MaxContinueDelaySeconds, UIRemoteConfigs::MaxContinueDelaySeconds,
         nullptr},
        {"3e38", 3e38f, UIRemoteConfigs::MaxContinueDelaySeconds,
         "UIRemoteConfigs->Seconds: \"ui_level_win_show_continue_delay\" is 3e+38 s, outside [0, 10] s; 10 s "
         "used"},
        {"infinity", inf, UIRemoteConfigs::MaxContinueDelaySeconds, "is inf s, outside [0, 10] s; 10 s used"},
        {"negative", -4.0f, 0.0f, "is -4 s, outside [0, 10] s; 0 s used"},
        {"NaN", nan, 0.0f, "is nan s, outside [0, 10] s; 0 s used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps an earlier case's warnings out of this one's checks.
        testing_support::LogCapture log;

        // Both keys get the same value, so one table covers both getters.
        const Delays delays = Read(c.remote, c.remote);

        EXPECT_EQ(delays.win, c.kept);
        EXPECT_EQ(delays.simple, c.kept);
        if (c.warning == nullptr) {
            EXPECT_TRUE(log.Warnings().empty());
        } else {
            EXPECT_TRUE(log.AnyWarningContains(c.warning)) << c.warning;
            // The case's own text is either general or names the win key, so the simple screen's
            // key is checked separately: each delay must log its own warning.
            EXPECT_TRUE(log.AnyWarningContains("\"ui_level_win_simple_show_continue_delay\""));
        }
    }
}

}  // namespace
}  // namespace brevok::Menu
