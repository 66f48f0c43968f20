/*
 * Installs remote configs into a real dependency container and checks what comes out of it. The
 * fixture feeds two storages and three module installers to the asset installer, then each test
 * starts the container and resolves services from it. One test looks at how storages are bound,
 * the other runs the bound provider through initialization by stepping frames by hand. Settings
 * live in memory, so no state carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/remote_configs/CloudRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/IRemoteConfigsProvider.h"
#include "app/remote_configs/PrefsRemoteConfigsModuleInstaller.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsAssetInstaller.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "app/remote_configs/RemoteConfigsOnFirstSessionDetectorModuleInstaller.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/TaskScheduler.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneBindings.h"
#include "support/FrameStepper.h"
#include "support/InMemorySettingsStore.h"

namespace Quenby::RemoteConfigs {
namespace {

class RemoteConfigsAssetInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Bound before the installer runs, and bound to the fixture's own object, so the container
        // refers to a member that has to outlive it.
        _container.BindInstance<platform::ISettingsStore>(_store);
        RemoteConfigConsumerParams ui{"ui", {}};
        ui.Default.IntElements = {{"ui_level", 5}};
        RemoteConfigConsumerParams abTest{"ab_test", {}};
        // The minimum "1.0" sits below the app version "1.2.0" passed further down, so these
        // defaults count as valid for the app.
        abTest.Default.StringElements = {{"ab_test", ""}, {"rc_min_app_version", "1.0"}};
        // Filled with push_back because a braced list would have to copy its elements, and
        // unique_ptr can't be copied.
        std::vector<std::unique_ptr<BaseRemoteConfigsModuleInstaller>> modules;
        modules.push_back(std::make_unique<PrefsRemoteConfigsModuleInstaller>());
        modules.push_back(std::make_unique<CloudRemoteConfigsModuleInstaller>(
            CloudRemoteConfigProviderConfigs{}, platform::RemoteConfigServiceOptions{}));
        modules.push_back(std::make_unique<RemoteConfigsOnFirstSessionDetectorModuleInstaller>());
        // This installer is a local that is gone when SetUp returns, so the bindings have to work
        // without it.
        RemoteConfigsAssetInstaller installer({ui, abTest}, std::move(modules), "1.2.0");
        installer.InstallBindings(_container);
    }
    void TearDown() override { _container.Dispose(); }

    remote_configs_testing::LogRecorder _log;
    testing_support::FrameStepper _stepper;
    testing_support::InMemorySettingsStore _store;
    // Declared last, so it is built after the stepper whose loop it takes, and destroyed before
    // the stepper and the store.
    platform::di::Container _container{&_stepper.Loop()};
};

TEST_F(RemoteConfigsAssetInstallerTest, StoragesAreBoundByIdAndInOrder) {
    _container.Start();

    auto& managers = _container.Resolve<RemoteConfigStorageManagers>();
    ASSERT_EQ(managers.All().size(), 2u);
    EXPECT_EQ(managers.All()[0]->Id(), "ui");
    // Comparing addresses proves that the binding by id and the manager list share one object, not
    // two equal ones.
    EXPECT_EQ(&_container.Resolve<RemoteConfigStorageManager>("ab_test"), managers.Find("ab_test"));
    EXPECT_EQ(
        RemoteConfigsExtensions::GetInt(_container.Resolve<RemoteConfigStorageManager>("ui"), "ui_level", 0),
        5);
    // "pvp" was not among the storages given in SetUp, and an unknown id throws instead of
    // creating an empty manager.
    EXPECT_THROW((void)_container.Resolve<RemoteConfigStorageManager>("pvp"), platform::di::ResolveError);
}

TEST_F(RemoteConfigsAssetInstallerTest, BoundProviderInitializesOnTheSharedStates) {
    _container.Start();
    auto& provider = _container.Resolve<IRemoteConfigsProvider>();

    platform::Task<bool> task = provider.InitializeAsync();
    // The task moves on only as frames are stepped. The cap of 100 rounds turns a task that never
    // finishes into a failed check instead of a hang.
    for (int i = 0; i < 100 && task.Status() == platform::TaskStatus::Pending; ++i) {
        _stepper.Step(1, 0.1);
    }

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(provider.IsReadyToUse());
    // Read from the container, not from the provider, to show that both work on the same state
    // object.
    EXPECT_EQ(_container.Resolve<RemoteConfigsStateProvider>().CurrentState(), EStoragesState::Saved);
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
