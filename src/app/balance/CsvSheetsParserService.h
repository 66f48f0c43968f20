// Turns the balance pages of remote configuration into feature configs, once per session: each page
// text of the "balance" storage (current values) is written as "<page>.csv" under
// "<data folder>/balance/<parser id>/" and each parser then reads its folder.
//
// Every page falls back to the text this build ships (the "balance" storage's defaults): a current text
// that is empty or does not decode (not base64, not gzip) is refused alone with a warning naming the
// page and the reason, and the shipped text is written instead; one that decodes is written with the
// shipped text beside it, so the sheet container refuses it alone when it does not read or check.
//
// Sheet and page ids come from content and become paths only through SafeJoin; an id that would leave
// the cache folder is refused and logged, and that page (or parser) is skipped. A page without any
// text leaves no file; a parser with no page file is not run and its feature keeps its built-in values; a
// parser that fails, throws or names an unknown culture has its folder deleted, keeps its feature's
// built-in values and does not fail the run. If the cache folder cannot be created (a file in its way
// is moved aside first) the run logs an error and reports false at once.
//
// InitializeAsync is one shared task (the first caller's token counts). Files are written on a worker;
// continuations resume on the frame loop. Parsers run one after the other, pages one after the other.
#pragma once

#include <filesystem>
#include <string>

#include "app/balance/CsvSheetParsers.h"
#include "app/balance/CsvSheetsParsingSettings.h"
#include "app/balance/EngineSheetLogger.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
}  // namespace Quenby::RemoteConfigs

namespace Quenby::BalanceSheets {

class CsvSheetsParserService final : public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<const CsvSheetParsers&, const RemoteConfigs::RemoteConfigStorageManagers&,
                             CsvSheetsParsingSettings>;
    // Needs the "balance" storage; without it construction fails like a missing binding.
    CsvSheetsParserService(const CsvSheetParsers& parsers,
                           const RemoteConfigs::RemoteConfigStorageManagers& storages,
                           CsvSheetsParsingSettings settings);
    ~CsvSheetsParserService() override;
    CsvSheetsParserService(const CsvSheetsParserService&) = delete;
    CsvSheetsParserService& operator=(const CsvSheetsParserService&) = delete;

    void Dispose() override;

    // True once every parser has had its turn.
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {});

    // The cache folder, "<data folder>/balance".
    [[nodiscard]] std::filesystem::path CacheFolder() const;

    platform::Event<bool> Initialized;

private:
    platform::Task<bool> UpdateCsvSheets(platform::CancellationToken token);
    platform::Task<> RunParser(BaseCsvSheetParser& parser, const std::filesystem::path& cacheFolder,
                               platform::CancellationToken token);
    platform::Task<bool> TryWritePage(const CsvRemotePageData& page,
                                      const std::filesystem::path& parserFolder,
                                      platform::CancellationToken token);
    // Decodes text into path; the reason it failed, or empty.
    platform::Task<std::string> TryWriteFile(const std::filesystem::path& path, std::string text,
                                             platform::CancellationToken token);
    // The page text this build ships under key; empty when it has none.
    [[nodiscard]] std::string ShippedText(const std::string& key) const;

    static bool IsDirectoryExists(const std::filesystem::path& path);
    static bool TryCreateDirectory(const std::filesystem::path& path);
    static bool IsFileExists(const std::filesystem::path& path);
    static void DeletePagesFiles(const std::filesystem::path& folder);
    static void DeletePageFile(const std::filesystem::path& path);

    EngineSheetLogger _engineLogger;
    const CsvSheetParsers& _parsers;
    const RemoteConfigs::RemoteConfigStorageManager& _balance;
    CsvSheetsParsingSettings _settings;
    bool _isInitialized = false;
    platform::CancellationTokenSource _lifetime;
    platform::CancellationToken _initializationToken;
    platform::SharedLazyTask<bool> _initialization{[this] { return UpdateCsvSheets(_initializationToken); }};
};

}  // namespace Quenby::BalanceSheets
