// The worked example of docs/ARCHITECTURE.md: a small service written the
// way every feature service is, and its test. Keep the two in step.
#include <gtest/gtest.h>

#include "platform/async/CancellationToken.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Core.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "platform/di/ProjectContext.h"
#include "platform/store/ISettingsStore.h"
#include "support/TestContainer.h"

namespace example {

using platform::CancellationToken;
using platform::Event;
using platform::ISettingsStore;
using platform::Task;

// Counts the player's wins in a row, keeps the count in the settings store,
// and lets a streak bonus be claimed once it has been held for a while.
class WinStreakService final : public platform::di::IInitializable, public platform::di::ITickable {
public:
    using Inject = platform::di::Inject<ISettingsStore&, platform::Clock&>;
    WinStreakService(ISettingsStore& store, platform::Clock& clock) : _store(store), _clock(clock) {}

    static constexpr const char* StreakKey = "win_streak";
    static constexpr float BonusHoldSeconds = 2.0f;

    void Initialize() override { _streak = _store.GetInt(StreakKey, 0); }
    // Seconds the current streak has been held; used to unlock the bonus.
    void Tick() override {
        if (_streak > 0) {
            _heldSeconds += _clock.DeltaTime();
        }
    }

    [[nodiscard]] int Streak() const { return _streak; }

    // Adds a win (or ends the streak on a loss) and saves it at once.
    void RecordResult(bool won) {
        _streak = won ? _streak + 1 : 0;
        _heldSeconds = 0.0f;
        _store.SetInt(StreakKey, _streak);
        _store.Save();
        StreakChanged.Invoke(_streak);
    }

    // Waits until the streak was held long enough; true when a bonus is granted.
    Task<bool> ClaimBonusAsync(CancellationToken token = {}) {
        if (_streak == 0) {
            co_return false;
        }
        co_await platform::WaitUntil([this] { return _heldSeconds >= BonusHoldSeconds; }, token);
        co_return true;
    }

    Event<int> StreakChanged;

private:
    ISettingsStore& _store;
    platform::Clock& _clock;
    int _streak = 0;
    float _heldSeconds = 0.0f;
};

// The feature's installer: the one place that says how it is bound.
class WinStreakInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override {
        container.BindInterfacesAndSelfTo<WinStreakService>().AsSingle();
    }
};

class WinStreakServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        WinStreakInstaller().InstallBindings(_test.Container());
    }
    testing_support::TestContainer _test;
};

TEST_F(WinStreakServiceTest, StreakIsSavedAndRestored) {
    _test.Store().SetInt(WinStreakService::StreakKey, 2);
    auto& service = _test.Start().Resolve<WinStreakService>();
    int announced = -1;
    service.StreakChanged.Subscribe([&](int streak) { announced = streak; });

    service.RecordResult(true);

    EXPECT_EQ(service.Streak(), 3);
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(_test.Store().GetInt(WinStreakService::StreakKey), 3);
}

TEST_F(WinStreakServiceTest, BonusWaitsForTheHoldTime) {
    auto& service = _test.Start().Resolve<WinStreakService>();
    service.RecordResult(true);

    Task<bool> claim = service.ClaimBonusAsync();
    _test.StepSeconds(1.0);
    EXPECT_FALSE(claim.IsCompleted());
    _test.StepSeconds(1.1);

    EXPECT_TRUE(claim.IsCompleted());
}

}  // namespace example
