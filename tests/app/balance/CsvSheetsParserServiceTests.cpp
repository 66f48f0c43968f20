/*
 * Tests the service that takes packed page texts from config storage, decodes them into CSV files
 * in a cache folder and runs a parser over each sheet. A test declares texts with Pages, may
 * override them with Remote, adds parsers and then calls Run, which builds the service on first
 * use and steps frames until it settles. Results are read from _config, the cache folder and the
 * recorded log. A bad fetched page falls back to its shipped text, a bad shipped sheet is dropped
 * with its cache, and neither fails the whole run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/balance/BalanceTestSheets.h"
#include "app/balance/CsvSheetsParserService.h"
#include "app/remote_configs/EStoragesState.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsStorage.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/TaskScheduler.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace Quenby::BalanceSheets {
namespace {

using namespace balance_testing;
using platform::LogLevel;
using RemoteConfigs::RemoteConfigConsumerParams;
using RemoteConfigs::RemoteConfigsStateProvider;
using RemoteConfigs::RemoteConfigStorageManagers;

class CsvSheetsParserServiceTest : public ::testing::Test {
protected:
    // The config is bound before any parser is added, because processors get it injected from this
    // container.
    void SetUp() override { _container.BindInstance(_config); }
    void TearDown() override { _container.Dispose(); }

    // The "balance" storage's built-in page texts; every page key of the test sheet is declared.
    void Pages(std::vector<std::pair<std::string, std::string>> texts) {
        // Both keys start with empty text and the given texts then fill them in. A key that is not
        // among them, such as balance_other, is added as a new element.
        RemoteConfigConsumerParams balance{"balance", {}};
        for (const char* key : {"balance_test_soft_rate", "balance_test_level_rewards"}) {
            balance.Default.StringElements.emplace_back(key, "");
        }
        for (auto& [key, text] : texts) {
            bool declared = false;
            for (auto& element : balance.Default.StringElements) {
                if (element.Key() == key) {
                    element.SetValue(text);
                    declared = true;
                }
            }
            if (!declared) {
                balance.Default.StringElements.emplace_back(key, text);
            }
        }
        // This replaces the storages that an existing service was built on, so a test that calls
        // Pages again resets _service first.
        _storages = std::make_unique<RemoteConfigStorageManagers>(std::vector{balance}, _states);
    }

    // Values fetched this session, which the getters then read.
    void Remote(const std::vector<std::pair<std::string, std::string>>& texts) {
        // Pages must have run before, since the fetched values go into the storage it created.
        // They are stored first and the state is switched afterwards, so that the getters find
        // them when they start to read the remote state.
        RemoteConfigs::RemoteConfigsStorage remote;
        for (const auto& [key, text] : texts) {
            remote.StringElements.emplace_back(key, text);
        }
        _storages->Find("balance")->SetConfigs(RemoteConfigs::EStoragesState::Remote, remote);
        _states.SetCurrentState(RemoteConfigs::EStoragesState::Remote, true);
    }

    template <class Parser = TestMetaParser>
    void AddParser(CsvSheetParserConfig config = TestMetaSheet()) {
        // Every parser gets the same name, which is the one that appears in failure messages.
        // Construct hands it the container from which its processor is later built.
        auto parser = std::make_shared<Parser>("TestMetaParser", std::move(config));
        parser->Construct(_container);
        _parsers.All.push_back(parser);
    }

    // Built on the first call from the storages, parsers and data folder as they are then. Pages
    // has to come earlier because _storages is dereferenced here, and a changed _dataFolder must
    // be set earlier too.
    CsvSheetsParserService& Service() {
        if (!_service) {
            _service = std::make_unique<CsvSheetsParserService>(_parsers, *_storages,
                                                                CsvSheetsParsingSettings{_dataFolder});
        }
        return *_service;
    }

    template <class T>
    void RunUntilDone(const platform::Task<T>& task) {
        // Page files are written on a worker, so allow a little wall time.
        for (int i = 0; i < 5000 && task.Status() == platform::TaskStatus::Pending; ++i) {
            _stepper.Step(1, 0.02);
            if (task.Status() == platform::TaskStatus::Pending) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
    }

    // Expects the run to end as completed, so a test for a cancelled run steps its task directly
    // instead. The returned value is the service's own result; calling this again yields the
    // result of the run already made.
    bool Run() {
        platform::Task<bool> task = Service().InitializeAsync();
        RunUntilDone(task);
        EXPECT_TRUE(task.IsCompleted());
        bool result = false;
        auto read = [](platform::Task<bool> t, bool& out) -> platform::Task<> { out = co_await t; };
        platform::Task<> reading = read(task, result);
        RunUntilDone(reading);
        return result;
    }

    // Cached pages lie in this folder under their page ids, for example
    // data/balance/test_meta/soft_rate.csv.
    std::filesystem::path SheetFolder(const std::string& id = "test_meta") const {
        return _dataFolder / "balance" / id;
    }

    // The order of these members counts: _dataFolder is derived from _temp, the container uses the
    // stepper's loop, and _service comes last so that it is destroyed before the storages and
    // parsers it was built on.
    remote_configs_testing::LogRecorder _log;
    testing_support::TempFolder _temp;
    std::filesystem::path _dataFolder = _temp.Path() / "data";
    testing_support::FrameStepper _stepper;
    platform::di::Container _container{&_stepper.Loop()};
    TestMetaConfig _config;
    RemoteConfigsStateProvider _states;
    std::unique_ptr<RemoteConfigStorageManagers> _storages;
    CsvSheetParsers _parsers;
    std::unique_ptr<CsvSheetsParserService> _service;
};

TEST_F(CsvSheetsParserServiceTest, PageMadeByOutsideToolsIsDecodedCachedAndParsed) {
    // The packed text comes from a fixture file instead of Pack, so the decoding is checked
    // against data that this code's own compressor did not make.
    const std::string packed = ReadFile(FixturesFolder() / "soft_rate.csv.gz.b64");
    Pages({{"balance_test_soft_rate", packed}});
    AddParser();
    bool raised = false;
    Service().Initialized.Subscribe([&](bool ok) { raised = ok; });

    EXPECT_TRUE(Run());

    EXPECT_EQ(ReadFile(SheetFolder() / "soft_rate.csv"), ReadFile(FixturesFolder() / "soft_rate.csv"));
    // Stops the test when the count is wrong, because the lines below index into the list.
    ASSERT_EQ(_config.softRate.size(), 10u);
    EXPECT_EQ(_config.softRate[0], (std::pair<int, int>{1, 103}));
    EXPECT_EQ(_config.softRate[2], (std::pair<int, int>{3, 127})) << "the quoted cell";
    EXPECT_FLOAT_EQ(_config.loseFactor, 0.5f) << "a page without text keeps its built-in values";
    EXPECT_TRUE(Service().IsInitialized());
    EXPECT_TRUE(raised);
    EXPECT_TRUE(_log.Contains(LogLevel::Info,
                              "CsvSheetsParserService->TryWritePage: No data for page 'level_rewards' "
                              "with key 'balance_test_level_rewards'"));
    EXPECT_TRUE(
        _log.ContainsPart(LogLevel::Info, "CsvSheetsParserService->UpdateCsvSheets: Csv sheets updated in "));
}

struct BadPageCase {
    const char* name;
    std::string text;
    const char* error;
};

TEST_F(CsvSheetsParserServiceTest, PageThatIsNotBase64OrNotGzipLeavesNoFileWhileTheOtherPageIsUsed) {
    // The three cases fail at different steps: plain text under valid Base64, text that is not
    // Base64, and a gzip stream cut to 12 bytes, little more than its 10-byte fixed header.
    const BadPageCase cases[] = {
        {"valid base64, not gzip", platform::Base64::Encode("id,value\n1,2\n"), "not readable gzip data"},
        {"not base64", "%%% not base64 %%%", "not base64"},
        {"truncated gzip",
         platform::Base64::Encode(platform::Gzip::Compress("id,value\n1,2\n").substr(0, 12)),
         "not readable gzip data"},
    };
    for (const BadPageCase& c : cases) {
        _log.Clear();
        // All cases share one fixture, so service, parsers, config and log are put back by hand.
        // The service goes first because Pages then replaces the storages under it.
        _service.reset();
        _parsers.All.clear();
        _config = TestMetaConfig{};
        Pages({{"balance_test_soft_rate", c.text},
               {"balance_test_level_rewards",
                Pack("id,lose_soft_rate_factor,win_reward_multiplier\nmain,0.25,3\n")}});
        AddParser();

        EXPECT_TRUE(Run()) << c.name;

        EXPECT_FALSE(std::filesystem::exists(SheetFolder() / "soft_rate.csv")) << c.name;
        EXPECT_TRUE(
            _log.ContainsPart(LogLevel::Error, "CsvSheetsParserService->TryWritePage: page 'soft_rate': "))
            << c.name;
        EXPECT_TRUE(_log.ContainsPart(LogLevel::Error, c.error)) << c.name;
        EXPECT_EQ(_log.Count(LogLevel::Error), 1) << c.name << ": the failure is logged once";
        EXPECT_EQ(_log.Count(LogLevel::Exception), 0) << c.name;
        EXPECT_EQ(_config.winMultiplier, 3) << c.name;
        // One entry is the built-in {1, 50}. There is no second text to fall back on here, since
        // the bad page is itself the shipped one.
        EXPECT_EQ(_config.softRate.size(), 1u) << c.name << ": built-in values of the bad page stay";
    }
}

struct RemotePageCase {
    const char* name;
    std::string text;
    const char* logged;
};

// Whatever is wrong with a fetched page, that page alone is refused with its name and the reason, the
// shipped page is used in its place and the sound fetched page beside it still applies.
TEST_F(CsvSheetsParserServiceTest, RemotePageThatFailsIsRefusedAloneAndTheShippedPageIsUsed) {
    const std::string shippedRates = "id,value\n1,100\n2,200\n";
    // The first three texts fail before there is any CSV to read; the others unpack well and fail
    // as a table, as a cell or in the range check. Rows are counted with the header as row 1, so
    // the cell in "2,lots" is reported in row 3. The int maximum still fits the field and is
    // stopped by the range check alone.
    const RemotePageCase cases[] = {
        {"not base64", "%%% not base64 %%%",
         "CsvSheetsParserService->TryWritePage: page 'soft_rate' with key 'balance_test_soft_rate' refused: "
         "the page text is not base64"},
        {"valid base64, not gzip", platform::Base64::Encode("id,value\n1,2\n"),
         "CsvSheetsParserService->TryWritePage: page 'soft_rate' with key 'balance_test_soft_rate' refused: "
         "the page is not readable gzip data"},
        {"no text", "",
         "CsvSheetsParserService->TryWritePage: page 'soft_rate' with key 'balance_test_soft_rate' has no "
         "text; the shipped page is used"},
        {"not a CSV table", Pack("id,\"value\n1,2\n"), "soft_rate.csv: not a readable CSV table"},
        {"a cell that does not read", Pack("id,value\n1,100\n2,lots\n"),
         "soft_rate.csv: row 3 column 'value': 'lots' is not a whole number in range"},
        {"a negative amount", Pack("id,value\n1,-5\n"),
         "soft_rate.csv: row 2 column 'value': -5 is outside 0 .. 1000000"},
        {"the int maximum", Pack("id,value\n1,2147483647\n"),
         "soft_rate.csv: row 2 column 'value': 2147483647 is outside 0 .. 1000000"},
        {"one above the cap", Pack("id,value\n1,1000001\n"),
         "soft_rate.csv: row 2 column 'value': 1000001 is outside 0 .. 1000000"},
        {"NaN", Pack("id,value\n1,NaN\n"),
         "soft_rate.csv: row 2 column 'value': 'NaN' is not a whole number"},
    };
    for (const RemotePageCase& c : cases) {
        _log.Clear();
        _service.reset();
        _parsers.All.clear();
        _config = TestMetaConfig{};
        // The values show where a result came from: the rates 100 and 200 exist only in the
        // shipped page, the multiplier 7 only in the fetched one, and both differ from the
        // built-in 50 and 2.
        Pages({{"balance_test_soft_rate", Pack(shippedRates)},
               {"balance_test_level_rewards",
                Pack("id,lose_soft_rate_factor,win_reward_multiplier\nmain,0.5,2\n")}});
        Remote({{"balance_test_soft_rate", c.text},
                {"balance_test_level_rewards",
                 Pack("id,lose_soft_rate_factor,win_reward_multiplier\nmain,0.25,7\n")}});
        AddParser();

        EXPECT_TRUE(Run()) << c.name;

        // The fallback happens before processing, so the processor runs once, on the final mix of
        // pages.
        EXPECT_EQ(_config.processed, 1) << c.name;
        EXPECT_EQ(_config.softRate, (std::vector<std::pair<int, int>>{{1, 100}, {2, 200}}))
            << c.name << ": the shipped page is read";
        EXPECT_EQ(_config.winMultiplier, 7) << c.name << ": the sound fetched page applies";
        EXPECT_TRUE(_log.ContainsPart(LogLevel::Warning, c.logged)) << c.name;
        EXPECT_EQ(_log.Count(LogLevel::Error), 0) << c.name << ": a page refused alone is not an error";
        EXPECT_TRUE(std::filesystem::exists(SheetFolder())) << c.name << ": the sheet was taken";
    }
}

TEST_F(CsvSheetsParserServiceTest, SheetWithOneBadRowIsRejectedAsAWholeAndItsCacheDeleted) {
    // The bad cell is in the shipped page, so nothing is left to fall back on. The good rows 1 and
    // 3 are dropped along with it, and the config keeps its built-in pair.
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n2,lots\n3,300\n")}});
    AddParser();

    EXPECT_TRUE(Run()) << "a failed parser does not fail the run";

    EXPECT_EQ(_config.processed, 0) << "the processor never sees a rejected container";
    EXPECT_EQ(_config.softRate, (std::vector<std::pair<int, int>>{{1, 50}}));
    EXPECT_FALSE(std::filesystem::exists(SheetFolder()));
    EXPECT_TRUE(_log.Contains(
        LogLevel::Error,
        "CsvSheetLoader->BakeSheetContainer: Sheet container baked with 1 errors. Please check the "
        "logs for details and fix the issues before proceeding."));
    EXPECT_TRUE(
        _log.Contains(LogLevel::Warning, "CsvSheetLoader->RunLoading: Failed to load sheet container"));
}

TEST_F(CsvSheetsParserServiceTest, IdsThatWouldLeaveTheCacheFolderAreRefused) {
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")}, {"balance_x", Pack("id,value\n9,9\n")}});
    // The first parser has a sheet id that climbs out of the cache folder, the second a sound
    // sheet id with one such page id. The first is refused as a whole, the second loses that page
    // alone.
    AddParser(TestMetaSheet("../x"));
    AddParser({"test_meta", {{"../x", "balance_x"}, {"soft_rate", "balance_test_soft_rate"}}, ""});

    EXPECT_TRUE(Run());

    // These are the places the ids would lead to: balance/../x is data/x, and
    // balance/test_meta/../x.csv is data/balance/x.csv.
    EXPECT_FALSE(std::filesystem::exists(_dataFolder / "x"));
    EXPECT_FALSE(std::filesystem::exists(_dataFolder / "balance" / "x.csv"));
    EXPECT_FALSE(std::filesystem::exists(_dataFolder / "x.csv"));
    EXPECT_TRUE(
        _log.ContainsPart(LogLevel::Error, "CsvSheetsParserService->RunParser: sheet id '../x' refused"));
    EXPECT_TRUE(
        _log.ContainsPart(LogLevel::Error, "CsvSheetsParserService->TryWritePage: page id '../x' refused"));
    EXPECT_EQ(_config.softRate, (std::vector<std::pair<int, int>>{{1, 100}}))
        << "the sound page of that sheet is used";
}

TEST_F(CsvSheetsParserServiceTest, ParserWithoutAnyPageTextIsNotRun) {
    // Both keys are still declared, but with empty texts.
    Pages({});
    AddParser();

    EXPECT_TRUE(Run());

    EXPECT_EQ(_config.processed, 0);
    EXPECT_TRUE(_log.ContainsPart(LogLevel::Info, "no page of 'test_meta' has data"));
}

TEST_F(CsvSheetsParserServiceTest, StalePageFilesAreDeletedBeforeTheNewTextsAreWritten) {
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")}});
    AddParser();
    // Stands for a file left by an earlier run. No text exists for this page now, so if the file
    // survived, its 9 would show up as the multiplier in place of the built-in 2.
    remote_configs_testing::WriteTextFile(SheetFolder() / "level_rewards.csv",
                                          "id,lose_soft_rate_factor,win_reward_multiplier\nold,9,9\n");

    EXPECT_TRUE(Run());

    EXPECT_FALSE(std::filesystem::exists(SheetFolder() / "level_rewards.csv"));
    EXPECT_EQ(_config.winMultiplier, 2);
}

TEST_F(CsvSheetsParserServiceTest, ProcessorThatThrowsKeepsTheBuiltInValuesAndTheRunGoesOn) {
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")}});
    AddParser<CsvSheetParser<TestMetaSheetContainer, ThrowingProcessor>>();
    // A sheet id of its own gives this parser a separate folder, so the first sheet's deleted
    // cache does not touch it.
    AddParser<CsvSheetParser<TestMetaSheetContainer, TestMetaProcessor>>(TestMetaSheet("second"));

    EXPECT_TRUE(Run());

    EXPECT_TRUE(
        _log.Contains(LogLevel::Error, "CsvSheetLoader->TryParseContainer: Exception the feature broke"));
    EXPECT_FALSE(std::filesystem::exists(SheetFolder()));
    // The throwing processor counts its call as well, which makes two together with the second
    // parser's.
    EXPECT_EQ(_config.processed, 2) << "the second parser still ran";
}

TEST_F(CsvSheetsParserServiceTest, ProcessorThatCannotBeBuiltIsLoggedInsteadOfStoppingStartUp) {
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")}});
    // Adding the parser works, because its processor is built when the parser is run; the failure
    // therefore shows up in the service's log and the run still ends as initialized.
    AddParser<CsvSheetParser<TestMetaSheetContainer, UnbuildableProcessor>>();

    EXPECT_TRUE(Run());

    EXPECT_TRUE(
        _log.ContainsPart(LogLevel::Error, "CsvSheetsParserService->RunParser: TestMetaParser failed: "));
    EXPECT_FALSE(std::filesystem::exists(SheetFolder()));
    EXPECT_TRUE(Service().IsInitialized());
}

TEST_F(CsvSheetsParserServiceTest, UnknownCultureNameRejectsOnlyThatSheet) {
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")}});
    // The page itself is sound, so the culture name is the sole reason for the rejection.
    AddParser(TestMetaSheet("test_meta", "xx-NOWHERE"));

    EXPECT_TRUE(Run());

    EXPECT_TRUE(_log.ContainsPart(LogLevel::Error,
                                  "CsvSheetLoader->GetCultureInfo: unknown culture name 'xx-NOWHERE'"));
    EXPECT_EQ(_config.processed, 0);
    EXPECT_FALSE(std::filesystem::exists(SheetFolder()));
}

TEST_F(CsvSheetsParserServiceTest, CultureWithADecimalCommaReadsCommaNumbers) {
    // The cell is quoted because a comma also separates cells. Under ru-RU the unquoted content
    // 0,75 reads as 0.75.
    Pages({{"balance_test_level_rewards",
            Pack("id,lose_soft_rate_factor,win_reward_multiplier\nmain,\"0,75\",4\n")}});
    AddParser(TestMetaSheet("test_meta", "ru-RU"));

    EXPECT_TRUE(Run());

    EXPECT_FLOAT_EQ(_config.loseFactor, 0.75f);
    EXPECT_EQ(_config.winMultiplier, 4);
}

TEST_F(CsvSheetsParserServiceTest, CacheFolderThatCannotBeCreatedReportsFalseAtOnce) {
    remote_configs_testing::WriteTextFile(_temp.Path() / "file", "not a folder");
    // A regular file stands where a parent folder is needed, so creating the cache folder must
    // fail. The path is changed before the first call of Service, which takes it into the
    // settings.
    _dataFolder = _temp.Path() / "file" / "data";
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")}});
    AddParser();
    std::vector<bool> raised;
    Service().Initialized.Subscribe([&](bool ok) { raised.push_back(ok); });

    platform::Task<bool> task = Service().InitializeAsync();

    EXPECT_FALSE(task.Status() == platform::TaskStatus::Pending) << "no frame is needed to fail";
    // A second request gives the stored failure: the event has been raised once, with false,
    // although initialization was asked for twice.
    EXPECT_FALSE(Run());
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_FALSE(Service().IsInitialized());
    EXPECT_TRUE(_log.Contains(LogLevel::Error,
                              "CsvSheetsParserService->UpdateCsvSheets: Failed to create balance directory"));
}

TEST_F(CsvSheetsParserServiceTest, FileWhereTheCacheFolderBelongsIsMovedAside) {
    // Here the data folder is usable, but a regular file holds the name of the cache folder. It is
    // renamed to balance.broken with its content kept, and the run continues with a new folder.
    remote_configs_testing::WriteTextFile(_dataFolder / "balance", "left over");
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")}});
    AddParser();

    EXPECT_TRUE(Run());

    EXPECT_TRUE(std::filesystem::is_directory(_dataFolder / "balance"));
    EXPECT_EQ(ReadFile(_dataFolder / "balance.broken"), "left over");
    EXPECT_EQ(_config.softRate, (std::vector<std::pair<int, int>>{{1, 100}}));
}

TEST_F(CsvSheetsParserServiceTest, TwoParsersWithOneIdShareTheirFolder) {
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")},
           {"balance_other", Pack("id,value\n2,200\n")}});
    AddParser();
    // Both parsers write soft_rate.csv into the same folder. The later one's text is what remains
    // on disk and its rows replace the earlier ones in the config.
    AddParser({"test_meta", {{"soft_rate", "balance_other"}}, ""});

    EXPECT_TRUE(Run());

    EXPECT_EQ(ReadFile(SheetFolder() / "soft_rate.csv"), "id,value\n2,200\n");
    EXPECT_EQ(_config.softRate, (std::vector<std::pair<int, int>>{{2, 200}}));
}

TEST_F(CsvSheetsParserServiceTest, RunsOnceForEveryCaller) {
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")}});
    AddParser();
    int raised = 0;
    Service().Initialized.Subscribe([&](bool) { ++raised; });

    // The second call is made before any frame has been stepped, and Run asks a third time after
    // the end. All three share one run, so the processor and the event each fire once.
    platform::Task<bool> first = Service().InitializeAsync();
    platform::Task<bool> second = Service().InitializeAsync();
    RunUntilDone(first);
    RunUntilDone(second);
    (void)Run();

    EXPECT_EQ(_config.processed, 1);
    EXPECT_EQ(raised, 1);
}

TEST_F(CsvSheetsParserServiceTest, CancelledRunEndsCancelled) {
    Pages({{"balance_test_soft_rate", Pack("id,value\n1,100\n")}});
    AddParser();
    platform::CancellationTokenSource source;

    platform::Task<bool> task = Service().InitializeAsync(source.Token());
    // The token is cancelled after the call has returned, so the run began with a live token and
    // has to notice the request on its way.
    source.Cancel();
    RunUntilDone(task);

    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(Service().IsInitialized());
}

}  // namespace
}  // namespace Quenby::BalanceSheets
