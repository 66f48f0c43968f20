// Reads a sheet container from the page files of one folder and hands it to the feature's processor.
//
// Any error while filling (a file that is not CSV, a bad cell) rejects the whole container: the
// processor is not called and the result is false, so the pipeline drops the cached pages and the
// feature keeps its built-in values. Warnings (a missing column) let the sheet through. An error
// raised by the processor is logged and gives false. A culture name that is not known is logged and
// gives false too, rather than an error that would stop start-up at every launch. Made for one
// reading; the processor must outlive the loader. Continuations resume on the frame loop.
#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/balance/CountingLogger.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Task.h"
#include "platform/core/Log.h"
#include "platform/store/NumberCulture.h"

namespace Quenby::BalanceSheets {

namespace detail {
void LogBakeFailure(std::string_view loaderName, int errorCount);
void LogBakeException(std::string_view loaderName, const std::exception& error);
}  // namespace detail

template <class TContainer, class TProcessor>
class BaseSheetLoader {
public:
    explicit BaseSheetLoader(TProcessor& parser) : _parser(parser) {}
    virtual ~BaseSheetLoader() = default;
    BaseSheetLoader(const BaseSheetLoader&) = delete;
    BaseSheetLoader& operator=(const BaseSheetLoader&) = delete;

    // Hands a baked container to the processor; no container gives false.
    platform::Task<bool> RunLoading(std::unique_ptr<TContainer> container) {
        const std::string name(ClassName());
        if (!container) {
            platform::Log::Warning(name, "RunLoading", "Failed to load sheet container");
            co_return false;
        }
        const bool parsed = co_await TryParseContainer(*container);
        if (parsed) {
            platform::Log::Info(name, "RunLoading", "Completed");
        } else {
            platform::Log::Warning(name, "RunLoading", "Failed to parse sheet container");
        }
        co_return parsed;
    }

    [[nodiscard]] virtual std::string_view ClassName() const = 0;

protected:
    // The container filled from folder, or nullptr when filling reported any error.
    std::unique_ptr<TContainer> BakeSheetContainer(const std::filesystem::path& folder,
                                                   const platform::NumberCulture& culture,
                                                   ISheetLogger& logger) {
        _counting = std::make_unique<CountingLogger>(logger);
        try {
            std::unique_ptr<TContainer> container = CreateContainer(*_counting);
            container->Fill(folder, culture);
            if (_counting->ErrorCount() == 0) {
                return container;
            }
            detail::LogBakeFailure(ClassName(), _counting->ErrorCount());
        } catch (const std::exception& error) {
            detail::LogBakeException(ClassName(), error);
        }
        return nullptr;
    }

    platform::Task<bool> TryParseContainer(TContainer& container) {
        try {
            platform::Task<bool> processing = _parser.TryProcess(container);
            co_return co_await processing;
        } catch (const platform::OperationCanceledError&) {
            throw;
        } catch (const std::exception& error) {
            platform::Log::Error(ClassName(), "TryParseContainer", std::string("Exception ") + error.what());
        }
        co_return false;
    }

    std::unique_ptr<TContainer> CreateContainer(ISheetLogger& logger) {
        return std::make_unique<TContainer>(logger);
    }

    TProcessor& _parser;

private:
    // Lives as long as the loader, since the baked container keeps a reference to it.
    std::unique_ptr<CountingLogger> _counting;
};

template <class TContainer, class TProcessor>
class CsvSheetLoader final : public BaseSheetLoader<TContainer, TProcessor> {
public:
    using BaseSheetLoader<TContainer, TProcessor>::BaseSheetLoader;
    using BaseSheetLoader<TContainer, TProcessor>::RunLoading;

    // Reads the page files of folder with the culture named formatProvider (empty: invariant).
    platform::Task<bool> RunLoading(std::filesystem::path folder, std::string formatProvider,
                                    ISheetLogger& logger) {
        platform::Log::Info("CsvSheetLoader", "RunLoading", "");
        platform::NumberCulture culture = platform::NumberCulture::Invariant();
        if (!GetCultureInfo(formatProvider, culture)) {
            platform::Log::Error("CsvSheetLoader", "GetCultureInfo",
                                 "unknown culture name '" + formatProvider + "'; the sheet is not read");
            co_return false;
        }
        std::unique_ptr<TContainer> container = this->BakeSheetContainer(folder, culture, logger);
        platform::Task<bool> loading = RunLoading(std::move(container));
        co_return co_await loading;
    }

    // The culture of name, or the invariant one for an empty name; false for an unknown name.
    [[nodiscard]] static bool GetCultureInfo(std::string_view name, platform::NumberCulture& culture) {
        if (name.empty()) {
            culture = platform::NumberCulture::Invariant();
            return true;
        }
        return platform::NumberCulture::TryFind(name, culture);
    }

    [[nodiscard]] std::string_view ClassName() const override { return "CsvSheetLoader"; }
};

}  // namespace Quenby::BalanceSheets
