/*
 * Runs the connectivity check in a test container with a fake probe, and follows what it reports
 * as its status. The probe counts its calls and returns whatever answer the test has set, so no
 * network is involved. An answer takes effect only as frames are stepped, so tests that probe must
 * settle before reading the new status. Status events are recorded in order, which shows needless
 * repeats as well as missing changes.
 */
#include "platform/connectivity/Connectivity.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/LogCapture.h"
#include "support/TestContainer.h"
#include <BrevokSourceDir.h>

namespace platform {
namespace {

class ConnectivityCheckTest : public ::testing::Test {
protected:
    ConnectivityCheck& Start(std::string address) {
        _test.Container()
            .BindInterfacesAndSelfTo<ConnectivityCheck>()
            .FromFactory([this, address](di::Container&) {
                return std::make_unique<ConnectivityCheck>(ConnectivitySettings{address, 1.0},
                                                           [this](const std::string&, double) {
                                                               ++_probes;
                                                               return _answers.load();
                                                           });
            })
            .AsSingle();
        ConnectivityCheck& check = _test.Start().Resolve<ConnectivityCheck>();
        // Subscribed after the container has started, so only changes from here on are recorded.
        check.StatusChanged.Subscribe([this](bool online) { _changes.push_back(online); });
        return check;
    }

    // Steps frames until the running probe's answer has been applied.
    void Settle(ConnectivityCheck& check) {
        // Bounded at 500 rounds of 2 ms, about a second of sleep, so a probe that hangs fails the
        // assertion below instead of blocking the run.
        for (int i = 0; i < 500 && check.IsProbing(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            _test.Step();
        }
        ASSERT_FALSE(check.IsProbing());
    }

    testing_support::TestContainer _test;
    // Atomic, because the probe can read the answer and raise the count on another thread while
    // the test uses them.
    std::atomic<bool> _answers{true};
    std::atomic<int> _probes{0};
    std::vector<bool> _changes;
};

TEST_F(ConnectivityCheckTest, WithoutAnAddressItIsOnlineWithoutAProbe) {
    ConnectivityCheck& check = Start("");

    check.Refresh();

    EXPECT_TRUE(check.IsConnected());
    EXPECT_FALSE(check.IsProbing());
    EXPECT_EQ(_probes, 0);
    EXPECT_TRUE(_changes.empty());
}

TEST_F(ConnectivityCheckTest, AProbeAnswerChangesTheStatusOnTheMainThreadAndOnlyWhenItDiffers) {
    _answers = false;
    ConnectivityCheck& check = Start("https://probe.example/ok");
    // The start itself launches a probe, and until that is answered the status stays online.
    EXPECT_TRUE(check.IsProbing());
    EXPECT_TRUE(check.IsConnected());

    Settle(check);
    EXPECT_FALSE(check.IsConnected());
    check.Refresh();
    Settle(check);
    _answers = true;
    check.Refresh();
    check.Refresh();  // folded into the running probe
    Settle(check);

    EXPECT_TRUE(check.IsConnected());
    EXPECT_EQ(_changes, (std::vector<bool>{false, true}));
    // One probe from the start, one from the first Refresh and one from the last two together. The
    // second repeats the answer false, so it raises no event.
    EXPECT_EQ(_probes, 3);
}

TEST_F(ConnectivityCheckTest, ForcingOfflineWinsOverTheProbeUntilCleared) {
    ConnectivityCheck& check = Start("");

    check.SetForcedOffline(true);
    // A refresh while forced offline must not bring the status back.
    check.Refresh();
    EXPECT_FALSE(check.IsConnected());
    check.SetForcedOffline(false);

    EXPECT_TRUE(check.IsConnected());
    EXPECT_EQ(_changes, (std::vector<bool>{false, true}));
}

TEST_F(ConnectivityCheckTest, AnAddressThatIsNotHttpsIsRefusedOnceAndCountsAsOnline) {
    testing_support::LogCapture log;
    ConnectivityCheck& check = Start("http://probe.example/");

    check.Refresh();

    EXPECT_TRUE(check.IsConnected());
    EXPECT_EQ(_probes, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "must be an https:// URL"), 1);
}

TEST_F(ConnectivityCheckTest, TheShippedSettingsProbeNothing) {
    ConnectivitySettings settings;
    // A placeholder that the file must overwrite, so the empty address below is known to come from
    // the file and not from a default.
    settings.probeAddress = "x";

    EXPECT_TRUE(ConnectivitySettings::TryLoadFile(
        std::string(BREVOK_SOURCE_DIR) + "/assets/configs/connectivity.json", settings));

    EXPECT_TRUE(settings.probeAddress.empty());
    EXPECT_DOUBLE_EQ(settings.timeoutSeconds, 3.0);
}

}  // namespace
}  // namespace platform
