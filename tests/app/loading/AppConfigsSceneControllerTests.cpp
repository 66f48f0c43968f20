#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/balance/BalanceTestSheets.h"
#include "app/balance/CsvSheetsParserService.h"
#include "app/loading/AppConfigsSceneController.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace project::Loading {
namespace {

using namespace Quenby;

class AppConfigsSceneControllerTest : public ::testing::Test {
protected:
    std::vector<RemoteConfigs::RemoteConfigConsumerParams> Balance() {
        RemoteConfigs::RemoteConfigConsumerParams balance{"balance", {}};
        return {balance};
    }

    void Finish(const platform::Task<bool>& task) {
        for (int i = 0; i < 2000 && task.Status() == platform::TaskStatus::Pending; ++i) {
            _stepper.Step(1, 0.02);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    remote_configs_testing::LogRecorder _log;
    testing_support::TempFolder _temp;
    testing_support::FrameStepper _stepper;
    RemoteConfigs::RemoteConfigsStateProvider _states;
    RemoteConfigs::RemoteConfigStorageManagers _storages{Balance(), _states};
    BalanceSheets::CsvSheetParsers _parsers;
};

TEST_F(AppConfigsSceneControllerTest, SuccessfulParseSetsTheFlagAndRaisesTheEventOnce) {
    BalanceSheets::CsvSheetsParserService service(_parsers, _storages, {_temp.Path()});
    AppConfigsSceneController controller(service);
    int raised = 0;
    controller.Initialized.Subscribe([&] { ++raised; });

    platform::Task<bool> first = controller.InitializeAsync();
    platform::CancellationTokenSource other;
    platform::Task<bool> second = controller.InitializeAsync(other.Token());
    other.Cancel();
    Finish(first);
    Finish(second);

    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted()) << "a later caller's token cancels nothing";
    EXPECT_TRUE(controller.IsInitialized());
    EXPECT_EQ(raised, 1);
}

TEST_F(AppConfigsSceneControllerTest, FailedParseLeavesItNotInitializedWithoutAnEvent) {
    remote_configs_testing::WriteTextFile(_temp.Path() / "file", "x");
    BalanceSheets::CsvSheetsParserService service(_parsers, _storages, {_temp.Path() / "file"});
    AppConfigsSceneController controller(service);
    int raised = 0;
    controller.Initialized.Subscribe([&] { ++raised; });

    platform::Task<bool> task = controller.InitializeAsync();
    Finish(task);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace project::Loading
