#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/loading/AppInitializationController.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "platform/async/Async.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace project::Loading {
namespace {

using EStatus = AppInitializationProgress::EStatus;

// How one step of a table case ends.
enum class Outcome { Succeed, Fail, Throw, ThrowCanceled, Wait };

class RecordingTechnicalAnalytics final : public Quenby::RemoteConfigs::ITechnicalAnalytics {
public:
    void TrackTechnicalEvent(std::string_view stepName) override { events.emplace_back(stepName); }
    std::vector<std::string> events;
};

// The value of a task that has completed (awaiting it does not suspend).
bool ResultOf(const platform::Task<bool>& task) {
    bool out = false;
    auto read = [](platform::Task<bool> t, bool& value) -> platform::Task<> { value = co_await t; };
    read(task, out).Forget();
    return out;
}

const std::vector<std::pair<std::string, bool>> StepTable = {
    {"identifier", true}, {"sdk_immediate", false}, {"online_services", false}, {"iap", false},
    {"consent", true},    {"sdk_remaining", false}, {"remote_configs", false},  {"app_configs", true},
    {"ads", false},
};

class AppInitializationControllerTest : public ::testing::Test {
protected:
    // A runner over the real step table whose steps end as outcomes says (Succeed when absent).
    std::unique_ptr<AppInitializationController> MakeRunner(std::map<std::string, Outcome> outcomes) {
        std::vector<AppInitializationController::InitializationStep> steps;
        for (const auto& [id, required] : StepTable) {
            Outcome outcome = outcomes.count(id) != 0 ? outcomes.at(id) : Outcome::Succeed;
            steps.push_back({id,
                             [this, id = id, outcome](platform::CancellationToken token) {
                                 return RunStep(id, outcome, std::move(token));
                             },
                             required});
        }
        auto runner = std::make_unique<AppInitializationController>(std::move(steps), &_technical);
        runner->ProgressChanged.Subscribe(
            [this](AppInitializationProgress progress) { _progress.push_back(progress); });
        return runner;
    }

    platform::Task<bool> RunStep(std::string id, Outcome outcome, platform::CancellationToken token) {
        _ran.push_back(id);
        co_await platform::NextFrame(token);
        switch (outcome) {
            case Outcome::Succeed:
                co_return true;
            case Outcome::Fail:
                co_return false;
            case Outcome::Throw:
                throw std::runtime_error("boom");
            case Outcome::ThrowCanceled:
                throw platform::OperationCanceledError();
            case Outcome::Wait:
                co_await platform::Delay(1000.0, platform::DelayType::Unscaled, token);
                co_return true;
        }
        co_return false;
    }

    testing_support::LogCapture _log;
    testing_support::FrameStepper _stepper;
    RecordingTechnicalAnalytics _technical;
    std::vector<AppInitializationProgress> _progress;
    std::vector<std::string> _ran;
};

// The progress records of a run that reaches step `last` (exclusive) with every step done.
std::vector<AppInitializationProgress> ProgressUpTo(std::size_t last) {
    std::vector<AppInitializationProgress> records;
    for (std::size_t i = 0; i < last; ++i) {
        const int done = static_cast<int>(i);
        records.push_back({StepTable[i].first, done, 9, EStatus::Running});
        records.push_back({StepTable[i].first, done + 1, 9, EStatus::Running});
    }
    return records;
}

TEST_F(AppInitializationControllerTest, StepTableIsTheStartUpOrderWithItsRequiredFlags) {
    auto runner = MakeRunner({});

    ASSERT_EQ(runner->Steps().size(), StepTable.size());
    for (std::size_t i = 0; i < StepTable.size(); ++i) {
        EXPECT_EQ(runner->Steps()[i].Id, StepTable[i].first);
        EXPECT_EQ(runner->Steps()[i].IsRequired, StepTable[i].second) << StepTable[i].first;
    }
    EXPECT_EQ(runner->Progress(), (AppInitializationProgress{"", 0, 9, EStatus::Pending}));
}

struct RunCase {
    const char* name;
    std::map<std::string, Outcome> outcomes;
    bool result;
    std::vector<AppInitializationProgress> progress;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    std::vector<std::string> technical;
};

std::vector<AppInitializationProgress> Then(std::vector<AppInitializationProgress> records,
                                            std::vector<AppInitializationProgress> more) {
    records.insert(records.end(), more.begin(), more.end());
    return records;
}

const std::string Prefix = "AppInitializationController->InitializeAsync: ";

TEST_F(AppInitializationControllerTest, RunsTheTableOfOutcomes) {
    const std::vector<RunCase> cases = {
        {"all succeed",
         {},
         true,
         Then(ProgressUpTo(9), {{"ads", 9, 9, EStatus::Succeeded}}),
         {},
         {},
         {"init_start", "init_finish"}},
        {"optional iap fails",
         {{"iap", Outcome::Fail}},
         true,
         Then(ProgressUpTo(9), {{"ads", 9, 9, EStatus::Succeeded}}),
         {Prefix + "optional step=iap failed, continuing initialization"},
         {},
         {"init_start", "init_finish"}},
        {"optional remote_configs throws",
         {{"remote_configs", Outcome::Throw}},
         true,
         Then(ProgressUpTo(9), {{"ads", 9, 9, EStatus::Succeeded}}),
         {Prefix + "optional step=remote_configs failed, continuing initialization"},
         {},
         {"init_start", "init_finish"}},
        {"optional ads cancels itself",
         {{"ads", Outcome::ThrowCanceled}},
         true,
         Then(ProgressUpTo(9), {{"ads", 9, 9, EStatus::Succeeded}}),
         {Prefix + "optional step=ads failed, continuing initialization"},
         {},
         {"init_start", "init_finish"}},
        {"required consent fails",
         {{"consent", Outcome::Fail}},
         false,
         Then(ProgressUpTo(4), {{"consent", 4, 9, EStatus::Running}, {"consent", 4, 9, EStatus::Failed}}),
         {},
         {Prefix + "step=consent failed"},
         {"init_start"}},
        {"required app_configs throws",
         {{"app_configs", Outcome::Throw}},
         false,
         Then(ProgressUpTo(7),
              {{"app_configs", 7, 9, EStatus::Running}, {"app_configs", 7, 9, EStatus::Failed}}),
         {},
         {Prefix + "step=app_configs, boom"},
         {"init_start"}},
        {"required identifier cancels itself",
         {{"identifier", Outcome::ThrowCanceled}},
         false,
         {{"identifier", 0, 9, EStatus::Running}, {"identifier", 0, 9, EStatus::Failed}},
         {},
         {Prefix + "step=identifier, the operation was canceled"},
         {"init_start"}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        _progress.clear();
        _technical.events.clear();
        testing_support::LogCapture log;
        auto runner = MakeRunner(c.outcomes);

        platform::Task<bool> run = runner->InitializeAsync();
        _stepper.Step(30);

        ASSERT_TRUE(run.IsCompleted());
        EXPECT_EQ(ResultOf(run), c.result);
        EXPECT_EQ(_progress, c.progress);
        EXPECT_EQ(runner->Progress(), c.progress.back());
        EXPECT_EQ(log.At(platform::LogLevel::Warning), c.warnings);
        EXPECT_EQ(log.At(platform::LogLevel::Error), c.errors);
        EXPECT_EQ(_technical.events, c.technical);
    }
}

TEST_F(AppInitializationControllerTest, RequiredFailureRunsNoLaterStep) {
    auto runner = MakeRunner({{"consent", Outcome::Fail}});

    platform::Task<bool> run = runner->InitializeAsync();
    _stepper.Step(30);

    EXPECT_EQ(_ran,
              (std::vector<std::string>{"identifier", "sdk_immediate", "online_services", "iap", "consent"}));
    EXPECT_TRUE(runner->HasFailed());
    EXPECT_FALSE(runner->IsInitialized());
}

TEST_F(AppInitializationControllerTest, DisposeWhileConsentWaitsCancelsQuietly) {
    auto runner = MakeRunner({{"consent", Outcome::Wait}});
    platform::Task<bool> run = runner->InitializeAsync();
    _stepper.Step(30);
    ASSERT_EQ(runner->CurrentStep(), "consent");

    runner->Dispose();
    _stepper.Step(3);

    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(ResultOf(run));
    EXPECT_EQ(_progress.back(), (AppInitializationProgress{"consent", 4, 9, EStatus::Canceled}));
    EXPECT_TRUE(_log.At(platform::LogLevel::Error).empty());
    EXPECT_TRUE(_log.At(platform::LogLevel::Warning).empty());
    EXPECT_EQ(_ran.back(), "consent");
}

TEST_F(AppInitializationControllerTest, CallersBeforeAndAfterTheEndShareOneRun) {
    auto runner = MakeRunner({});

    runner->Initialize();
    platform::Task<bool> early = runner->InitializeAsync();
    _stepper.Step(30);
    platform::Task<bool> late = runner->InitializeAsync();
    _stepper.Step(1);

    ASSERT_TRUE(early.IsCompleted());
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_TRUE(ResultOf(early));
    EXPECT_TRUE(ResultOf(late));
    EXPECT_EQ(_ran.size(), StepTable.size()) << "each step ran once";
}

}  // namespace
}  // namespace project::Loading
