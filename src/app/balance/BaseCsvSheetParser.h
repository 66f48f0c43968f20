// A feature's balance sheet as the pipeline sees it: its id (also its cache sub-folder), its pages
// with their remote-configuration keys, the culture its numbers are written in, and RunLoading,
// which reads the page files of a folder into the feature's config. Parsers live as long as the app;
// the installer hands each one the container once, before any reading.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/balance/CsvRemotePageData.h"
#include "app/balance/ISheetLogger.h"
#include "platform/async/Task.h"

namespace platform::di {
class Container;
}

namespace Quenby::BalanceSheets {

// The content that describes one sheet (see assets/balance/sheets.json).
struct CsvSheetParserConfig {
    std::string Id;
    std::vector<CsvRemotePageData> Pages;
    // The culture name of the sheet's numbers; empty for the invariant format.
    std::string FormatProvider;
};

class BaseCsvSheetParser {
public:
    // className names the parser in log lines ("<className>->RunLoading").
    BaseCsvSheetParser(std::string className, CsvSheetParserConfig config)
        : _className(std::move(className)), _config(std::move(config)) {}
    virtual ~BaseCsvSheetParser() = default;
    BaseCsvSheetParser(const BaseCsvSheetParser&) = delete;
    BaseCsvSheetParser& operator=(const BaseCsvSheetParser&) = delete;

    [[nodiscard]] const std::string& Id() const { return _config.Id; }
    [[nodiscard]] const std::vector<CsvRemotePageData>& Pages() const { return _config.Pages; }
    [[nodiscard]] const std::string& FormatProvider() const { return _config.FormatProvider; }
    [[nodiscard]] const std::string& ClassName() const { return _className; }

    // Gives the parser the container it builds processors with; it must outlive the parser's readings.
    virtual void Construct(platform::di::Container& instantiator) = 0;
    // Reads, checks and applies the sheet from folder; false when the sheet was not taken.
    virtual platform::Task<bool> RunLoading(std::filesystem::path folder, ISheetLogger& logger) = 0;

private:
    std::string _className;
    CsvSheetParserConfig _config;
};

}  // namespace Quenby::BalanceSheets
