/*
 * Checks how the A/B test information is drawn from remote configs once their provider becomes
 * ready. Success depends on where the current values come from: fetched ones count as a successful
 * start, saved ones only as an initialized one. The fixture joins a fake provider with a real
 * state provider and real storages, and the tests set values and state before announcing
 * readiness.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/ab_tests/RemoteConfigsABTestingInfoProvider.h"
#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/Container.h"

namespace Dravik::ABTesting {
namespace {

using namespace Quenby::RemoteConfigs;

class FakeProvider final : public IRemoteConfigsProvider {
public:
    [[nodiscard]] bool IsReadyToUse() const override { return ready; }
    platform::Task<bool> InitializeAsync(platform::CancellationToken) override {
        platform::TaskCompletionSource<bool> done;
        done.TrySetResult(true);
        return done.Task();
    }
    void ClearSaved() override {}
    void Reload(std::function<void(bool)>) override {}
    void LogState(EStoragesState) override {}
    // The flag changes before the event, so a handler that asks IsReadyToUse gets the same answer
    // the event carries.
    void SetReady(bool value) {
        ready = value;
        ReadyStateChanged.Invoke(value);
    }
    // Public so that a test can make the provider ready without raising the event.
    bool ready = false;
};

// The storage and its first text element share the name "ab_test"; the second element holds the
// group.
std::vector<RemoteConfigConsumerParams> AbTestStorage() {
    RemoteConfigConsumerParams abTest{"ab_test", {}};
    abTest.Default.StringElements = {{"ab_test", ""}, {"ab_test_group", ""}};
    return {abTest};
}

class RemoteConfigsABTestingInfoProviderTest : public ::testing::Test {
protected:
    // Members are built in this order, and the later ones take the earlier ones in their
    // constructors, so the order must stay.
    FakeProvider _provider;
    RemoteConfigsStateProvider _states;
    RemoteConfigStorageManagers _storages{AbTestStorage(), _states};
    RemoteConfigsABTestingInfoProvider _info{_provider, _states, _storages};
};

TEST_F(RemoteConfigsABTestingInfoProviderTest, ReadyProviderWithFetchedValuesIsASuccessfulStart) {
    std::vector<bool> raised;
    _info.Initialized.Subscribe([&](bool successful) { raised.push_back(successful); });
    _info.Initialize();
    // Values and state are in place before readiness is announced, because the provider's event is
    // what makes the information available.
    _storages.Find("ab_test")->SetConfigs(EStoragesState::Remote,
                                          RemoteConfigTexts{{"ab_test", "t1"}, {"ab_test_group", "b"}});
    _states.SetCurrentState(EStoragesState::Remote, true);

    _provider.SetReady(false);
    EXPECT_FALSE(_info.IsInitialized()) << "not ready is ignored";
    _provider.SetReady(true);

    EXPECT_TRUE(_info.IsInitialized());
    EXPECT_TRUE(_info.IsInitializedSuccessful());
    // One entry means the event was raised once, and not for the earlier not-ready signal.
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(_info.AbTestingId(), "t1");
    EXPECT_EQ(_info.AbTestingVariantId(), "b");
    _info.Dispose();
}

TEST_F(RemoteConfigsABTestingInfoProviderTest, AlreadyReadyOnSavedValuesIsInitializedButNotSuccessful) {
    _states.SetCurrentState(EStoragesState::Saved, true);
    // No event follows, so Initialize has to notice the readiness by itself.
    _provider.ready = true;

    _info.Initialize();

    EXPECT_TRUE(_info.IsInitialized());
    EXPECT_FALSE(_info.IsInitializedSuccessful());
    EXPECT_EQ(_info.AbTestingId(), "");
    _info.Dispose();
}

// Uses no fixture, because the fixture would already build the storage whose absence is tested.
// The constructor itself must throw, before any call to Initialize.
TEST(RemoteConfigsABTestingInfoProvider, MissingAbTestStorageFailsLikeAMissingBinding) {
    FakeProvider provider;
    RemoteConfigsStateProvider states;
    RemoteConfigStorageManagers none({}, states);

    EXPECT_THROW(RemoteConfigsABTestingInfoProvider(provider, states, none), platform::di::ResolveError);
}

}  // namespace
}  // namespace Dravik::ABTesting
