#include "app/balance/CsvSheetsParserService.h"

#include <chrono>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/CsvBase64GzipDecoder.h"
#include "app/remote_configs/EStoragesState.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/WhenAny.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/paths/Paths.h"

namespace Quenby::BalanceSheets {
namespace {

constexpr const char* Class = "CsvSheetsParserService";

const RemoteConfigs::RemoteConfigStorageManager& BalanceStorage(
    const RemoteConfigs::RemoteConfigStorageManagers& all) {
    const RemoteConfigs::RemoteConfigStorageManager* balance = all.Find("balance");
    if (balance == nullptr) {
        throw platform::di::ResolveError(
            "CsvSheetsParserService->CsvSheetsParserService: no remote-config storage 'balance' is declared");
    }
    return *balance;
}

// One error per failure: the message already carries the exception's text.
void LogFailure(std::string_view method, const std::string& message) {
    platform::Log::Error(Class, method, message);
}

}  // namespace

CsvSheetsParserService::CsvSheetsParserService(const CsvSheetParsers& parsers,
                                               const RemoteConfigs::RemoteConfigStorageManagers& storages,
                                               CsvSheetsParsingSettings settings)
    : _parsers(parsers), _balance(BalanceStorage(storages)), _settings(std::move(settings)) {}

CsvSheetsParserService::~CsvSheetsParserService() {
    _lifetime.Cancel();
}

void CsvSheetsParserService::Dispose() {
    _lifetime.Cancel();
}

std::filesystem::path CsvSheetsParserService::CacheFolder() const {
    return _settings.DataFolder / "balance";
}

platform::Task<bool> CsvSheetsParserService::InitializeAsync(platform::CancellationToken token) {
    if (!_initialization.IsStarted()) {
        _initializationToken = std::move(token);
    }
    return _initialization.Get();
}

// Each resumption checks the linked token before touching the service, so a run never outlives it.
platform::Task<bool> CsvSheetsParserService::UpdateCsvSheets(platform::CancellationToken token) {
    platform::CancellationTokenSource linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _lifetime.Token()});
    const platform::CancellationToken alive = linked.Token();
    const std::filesystem::path folder = CacheFolder();
    if (!IsDirectoryExists(folder) && !TryCreateDirectory(folder)) {
        platform::Log::Error(Class, "UpdateCsvSheets", "Failed to create balance directory");
        Initialized.Invoke(false);
        co_return false;
    }
    const auto start = std::chrono::steady_clock::now();
    for (const std::shared_ptr<BaseCsvSheetParser>& parser : _parsers.All) {
        platform::Task<> run = RunParser(*parser, folder, alive);
        platform::Task<std::size_t> waiting = platform::WhenAny(run, alive);
        (void)co_await waiting;
        alive.ThrowIfCancellationRequested();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    platform::Log::Info(Class, "UpdateCsvSheets",
                        fmt::format("Csv sheets updated in {0} seconds", elapsed.count()));
    _isInitialized = true;
    Initialized.Invoke(true);
    co_return true;
}

platform::Task<> CsvSheetsParserService::RunParser(BaseCsvSheetParser& parser,
                                                   const std::filesystem::path& cacheFolder,
                                                   platform::CancellationToken token) {
    const platform::PathResult joined = platform::SafeJoin(cacheFolder, parser.Id());
    if (!joined.Ok()) {
        platform::Log::Error(
            Class, "RunParser",
            "sheet id '" + parser.Id() + "' refused (" + joined.error + "); built-in values kept");
        co_return;
    }
    const std::filesystem::path folder = joined.path;
    if (!IsDirectoryExists(folder) && !TryCreateDirectory(folder)) {
        co_return;
    }
    bool anyPage = false;
    for (const CsvRemotePageData& page : parser.Pages()) {
        platform::Task<bool> writing = TryWritePage(page, folder, token);
        (void)co_await writing;
        token.ThrowIfCancellationRequested();
        const platform::PathResult pagePath = platform::SafeJoin(folder, page.PageId);
        anyPage = anyPage || (pagePath.Ok() && IsFileExists(folder / (page.PageId + ".csv")));
    }
    if (!anyPage) {
        platform::Log::Info(Class, "RunParser",
                            "no page of '" + parser.Id() + "' has data; built-in values kept");
        co_return;
    }
    bool loaded = false;
    try {
        platform::Task<bool> loading = parser.RunLoading(folder, _engineLogger);
        loaded = co_await loading;
    } catch (const platform::OperationCanceledError&) {
        throw;
    } catch (const std::exception& error) {
        // A parser that throws would otherwise stop start-up at every launch; its feature keeps its values.
        LogFailure("RunParser", parser.ClassName() + " failed: " + error.what());
    }
    token.ThrowIfCancellationRequested();
    if (!loaded) {
        DeletePagesFiles(folder);
    }
}

// A text from outside (remote or saved) that does not decode is refused alone and the shipped text
// takes its place; one that decodes also leaves the shipped text beside it, so the sheet container can
// fall back to it when the page does not read or check.
platform::Task<bool> CsvSheetsParserService::TryWritePage(const CsvRemotePageData& page,
                                                          const std::filesystem::path& parserFolder,
                                                          platform::CancellationToken token) {
    const platform::PathResult checked = platform::SafeJoin(parserFolder, page.PageId);
    if (!checked.Ok()) {
        platform::Log::Error(Class, "TryWritePage",
                             "page id '" + page.PageId + "' refused (" + checked.error + ")");
        co_return false;
    }
    const std::filesystem::path path = parserFolder / (page.PageId + ".csv");
    const std::filesystem::path shippedPath =
        parserFolder / BaseSheetContainer::ShippedPagesFolder / (page.PageId + ".csv");
    DeletePageFile(path);
    DeletePageFile(shippedPath);
    std::string text = RemoteConfigs::RemoteConfigsExtensions::GetString(_balance, page.RemoteConfigKey);
    const std::string shipped = ShippedText(page.RemoteConfigKey);
    if (text.empty() && shipped.empty()) {
        platform::Log::Info(Class, "TryWritePage",
                            "No data for page '" + page.PageId + "' with key '" + page.RemoteConfigKey + "'");
        co_return false;
    }
    if (text.empty()) {
        platform::Log::Warning(Class, "TryWritePage",
                               "page '" + page.PageId + "' with key '" + page.RemoteConfigKey +
                                   "' has no text; the shipped page is used");
        text = shipped;
    }
    const bool fromOutside = !shipped.empty() && text != shipped;
    platform::Task<std::string> writing = TryWriteFile(path, std::move(text), token);
    std::string failure = co_await writing;
    token.ThrowIfCancellationRequested();
    if (failure.empty()) {
        if (fromOutside && TryCreateDirectory(shippedPath.parent_path())) {
            platform::Task<std::string> beside = TryWriteFile(shippedPath, shipped, token);
            const std::string besideFailure = co_await beside;
            token.ThrowIfCancellationRequested();
            if (!besideFailure.empty()) {
                // The page itself is sound; it only has nothing to fall back to.
                LogFailure("TryWritePage", "shipped page '" + page.PageId + "': " + besideFailure);
                DeletePageFile(shippedPath);
            }
        }
        co_return true;
    }
    if (fromOutside) {
        platform::Log::Warning(Class, "TryWritePage",
                               "page '" + page.PageId + "' with key '" + page.RemoteConfigKey +
                                   "' refused: " + failure + "; the shipped page is used");
        platform::Task<std::string> fallback = TryWriteFile(path, shipped, token);
        failure = co_await fallback;
        token.ThrowIfCancellationRequested();
        if (failure.empty()) {
            co_return true;
        }
    }
    LogFailure("TryWritePage", "page '" + page.PageId + "': " + failure);
    DeletePageFile(path);
    co_return false;
}

platform::Task<std::string> CsvSheetsParserService::TryWriteFile(const std::filesystem::path& path,
                                                                 std::string text,
                                                                 platform::CancellationToken token) {
    std::string failure;
    try {
        platform::Task<> writing = CsvBase64GzipDecoder::SaveCsvFileFromBase64(path, std::move(text), true,
                                                                               _settings.MaxPageBytes, token);
        co_await writing;
    } catch (const platform::OperationCanceledError&) {
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    co_return failure;
}

std::string CsvSheetsParserService::ShippedText(const std::string& key) const {
    const RemoteConfigs::RemoteConfigsStorage* shipped =
        _balance.FindConfigs(RemoteConfigs::EStoragesState::Default);
    return shipped == nullptr ? std::string() : shipped->GetString(key, "");
}

bool CsvSheetsParserService::IsDirectoryExists(const std::filesystem::path& path) {
    std::error_code error;
    const bool exists = std::filesystem::is_directory(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        LogFailure("IsDirectoryExists", error.message());
        return false;
    }
    return exists;
}

bool CsvSheetsParserService::TryCreateDirectory(const std::filesystem::path& path) {
    std::error_code error;
    // A file where the folder should be would fail every start; our cache path holds nothing else.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error)) {
        const std::filesystem::path aside = path.string() + ".broken";
        std::filesystem::remove_all(aside, error);
        std::filesystem::rename(path, aside, error);
        platform::Log::Warning(
            Class, "TryCreateDirectory",
            fmt::format("'{}' was not a folder; moved aside to '{}'", path.string(), aside.string()));
    }
    error.clear();
    std::filesystem::create_directories(path, error);
    if (error) {
        LogFailure("TryCreateDirectory", fmt::format("'{}': {}", path.string(), error.message()));
        return false;
    }
    return true;
}

bool CsvSheetsParserService::IsFileExists(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        LogFailure("IsFileExists", error.message());
        return false;
    }
    return size > 0;
}

void CsvSheetsParserService::DeletePagesFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) {
        LogFailure("DeletePagesFiles", error.message());
    }
}

void CsvSheetsParserService::DeletePageFile(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        LogFailure("CheckNewPageFileCache", error.message());
    }
}

}  // namespace Quenby::BalanceSheets
