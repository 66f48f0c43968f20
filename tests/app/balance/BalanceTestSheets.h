// A small feature sheet for the pipeline tests, laid out like the shipped "meta" sheet (pages
// soft_rate, level_rewards, soft_rate_extrapolation) and read into a config object, with processors
// that succeed, throw or cannot be built.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <BrevokSourceDir.h>
#include "app/balance/BaseSheetContainer.h"
#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"
#include "platform/store/Base64.h"
#include "platform/store/Gzip.h"

namespace balance_testing {

using namespace Quenby::BalanceSheets;

// The initial values matter: a column missing from the page leaves the row's field at its default.
struct SoftRateRow {
    int id = 0;
    int value = 0;
};

enum class EExtrapolationType { NONE = 0, LINEAR = 1, EXP = 2, POWER_LAW = 3, LOG = 4, STEP = 5 };

struct ExtrapolationSheetData {
    EExtrapolationType type = EExtrapolationType::NONE;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
};

struct ExtrapolationRow {
    std::string id;
    ExtrapolationSheetData value_formula;
};

struct LevelRewardsRow {
    std::string id;
    float lose_soft_rate_factor = 0.0f;
    int win_reward_multiplier = 0;
};

class TestMetaSheetContainer final : public BaseSheetContainer {
public:
    // The sheets are registered in the constructor body, when the row vectors below already exist.
    // The names given to AddSheet match the page ids, so the rows of soft_rate.csv end up in
    // soft_rate.
    explicit TestMetaSheetContainer(ISheetLogger& logger) : BaseSheetContainer(logger) {
        platform::CsvBinder<SoftRateRow> softRate;
        softRate.Column("id", &SoftRateRow::id).Column("value", &SoftRateRow::value);
        // The row check runs on the bound value and includes both ends: 0 and 1000000 pass, while
        // -5 and 1000001 are reported with their row and column.
        AddSheet("soft_rate", soft_rate, softRate,
                 RowCheck<SoftRateRow>([](const SoftRateRow& row, SheetRowCheck& check) {
                     check.WholeInRange("value", row.value, 0, 1'000'000);
                 }));
        platform::CsvBinder<LevelRewardsRow> rewards;
        rewards.Column("id", &LevelRewardsRow::id)
            .Column("lose_soft_rate_factor", &LevelRewardsRow::lose_soft_rate_factor)
            .Column("win_reward_multiplier", &LevelRewardsRow::win_reward_multiplier);
        AddSheet("level_rewards", level_rewards, rewards);
        // The type cell holds a name, not a number. An enumerator added to EExtrapolationType also
        // needs an entry in this list before a page can use it.
        platform::CsvBinder<ExtrapolationSheetData> formula;
        formula
            .Column("type", &ExtrapolationSheetData::type,
                    platform::CsvEnumNames<EExtrapolationType>{{"NONE", EExtrapolationType::NONE},
                                                               {"LINEAR", EExtrapolationType::LINEAR},
                                                               {"EXP", EExtrapolationType::EXP},
                                                               {"POWER_LAW", EExtrapolationType::POWER_LAW},
                                                               {"LOG", EExtrapolationType::LOG},
                                                               {"STEP", EExtrapolationType::STEP}})
            .Column("a", &ExtrapolationSheetData::a)
            .Column("b", &ExtrapolationSheetData::b)
            .Column("c", &ExtrapolationSheetData::c)
            .Column("d", &ExtrapolationSheetData::d);
        // The formula binder has to be complete before it is nested here as the value_formula part
        // of the row.
        platform::CsvBinder<ExtrapolationRow> extrapolation;
        extrapolation.Column("id", &ExtrapolationRow::id)
            .Nested("value_formula", &ExtrapolationRow::value_formula, formula);
        AddSheet("soft_rate_extrapolation", soft_rate_extrapolation, extrapolation);
    }

    std::vector<SoftRateRow> soft_rate;
    std::vector<LevelRewardsRow> level_rewards;
    std::vector<ExtrapolationRow> soft_rate_extrapolation;
};

// The feature's config object, with its built-in values.
struct TestMetaConfig {
    std::vector<std::pair<int, int>> softRate{{1, 50}};
    float loseFactor = 0.5f;
    int winMultiplier = 2;
    ExtrapolationSheetData formula;
    // Counts calls of TryProcess, including those that throw, so 0 proves that no processor was
    // reached.
    int processed = 0;
};

// Copies the rows of a loaded container into the injected config. The config is held by reference
// and must outlive the processor.
class TestMetaProcessor final : public BaseSheetParsingProcessor<TestMetaSheetContainer> {
public:
    using Inject = platform::di::Inject<TestMetaConfig&>;
    explicit TestMetaProcessor(TestMetaConfig& config) : _config(config) {}

    platform::Task<bool> TryProcess(TestMetaSheetContainer& container) override {
        ++_config.processed;
        // An empty sheet leaves the built-in values alone, while a filled one replaces the whole
        // list: rows 1,100 and 2,200 give two pairs and the built-in {1, 50} is gone.
        if (!container.soft_rate.empty()) {
            _config.softRate.clear();
            for (const SoftRateRow& row : container.soft_rate) {
                _config.softRate.emplace_back(row.id, row.value);
            }
        }
        // The first row alone is read here; further rows of this sheet have no effect.
        if (!container.level_rewards.empty()) {
            _config.loseFactor = container.level_rewards.front().lose_soft_rate_factor;
            _config.winMultiplier = container.level_rewards.front().win_reward_multiplier;
        }
        if (!container.soft_rate_extrapolation.empty()) {
            _config.formula = container.soft_rate_extrapolation.front().value_formula;
        }
        co_return true;
    }

private:
    TestMetaConfig& _config;
};

// Counts its call before it throws, so a test can tell a processor that failed from one that was
// not run.
class ThrowingProcessor final : public BaseSheetParsingProcessor<TestMetaSheetContainer> {
public:
    using Inject = platform::di::Inject<TestMetaConfig&>;
    explicit ThrowingProcessor(TestMetaConfig& config) : _config(config) {}

    platform::Task<bool> TryProcess(TestMetaSheetContainer&) override {
        ++_config.processed;
        throw std::runtime_error("the feature broke");
        // Never reached, but its presence makes the function a coroutine, so the exception passes
        // through the task's promise instead of leaving the call as in a plain function.
        co_return true;
    }

private:
    TestMetaConfig& _config;
};

// Nothing binds it, so the container cannot build a processor that needs it.
struct NeverBound {};

class UnbuildableProcessor final : public BaseSheetParsingProcessor<TestMetaSheetContainer> {
public:
    using Inject = platform::di::Inject<NeverBound&>;
    explicit UnbuildableProcessor(NeverBound&) {}
    platform::Task<bool> TryProcess(TestMetaSheetContainer&) override { co_return true; }
};

using TestMetaParser = CsvSheetParser<TestMetaSheetContainer, TestMetaProcessor>;

// The id names the sheet's cache folder, and each inner pair holds a page id followed by the
// storage key of its text. No key is listed for soft_rate_extrapolation, so that sheet stays empty
// with this config.
inline CsvSheetParserConfig TestMetaSheet(std::string id = "test_meta", std::string culture = "") {
    return {std::move(id),
            {{"soft_rate", "balance_test_soft_rate"}, {"level_rewards", "balance_test_level_rewards"}},
            std::move(culture)};
}

// A page text as the remote service would deliver it.
inline std::string Pack(std::string_view csv) {
    // Compression comes first because Base64 turns the binary gzip bytes into text; a reader
    // undoes the two steps in reverse order.
    return platform::Base64::Encode(platform::Gzip::Compress(csv));
}

// Binary mode keeps line ends unchanged, so cached and fixture files can be compared byte for
// byte. A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

inline std::filesystem::path FixturesFolder() {
    return std::filesystem::path(BREVOK_SOURCE_DIR) / "tests" / "app" / "balance" / "fixtures";
}

}  // namespace balance_testing
