#include "app/balance/BaseSheetContainer.h"

#include <fstream>
#include <system_error>

#include "platform/paths/Paths.h"

namespace Quenby::BalanceSheets {
namespace {

std::string Prefix(const std::filesystem::path& path) {
    return "BaseSheetContainer->Fill: " + path.string() + ": ";
}

}  // namespace

void BaseSheetContainer::Fill(const std::filesystem::path& folder, const platform::NumberCulture& culture) {
    for (const Sheet& sheet : _sheets) {
        FillSheet(sheet, folder, culture);
    }
}

void BaseSheetContainer::FillSheet(const Sheet& sheet, const std::filesystem::path& folder,
                                   const platform::NumberCulture& culture) {
    const platform::PathResult joined = platform::SafeJoin(folder, sheet.pageId + ".csv");
    if (!joined.Ok()) {
        _logger.Log(SheetLogLevel::Error,
                    "BaseSheetContainer->Fill: sheet '" + sheet.pageId + "': " + joined.error);
        return;
    }
    const std::filesystem::path& path = joined.path;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) {
        _logger.Log(SheetLogLevel::Information, Prefix(path) + "no page file; the sheet stays empty");
        return;
    }
    if (size > MaxPageFileBytes) {
        _logger.Log(SheetLogLevel::Error,
                    Prefix(path) + "larger than " + std::to_string(MaxPageFileBytes) + " bytes");
        return;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        _logger.Log(SheetLogLevel::Error, Prefix(path) + "cannot be read");
        return;
    }
    platform::CsvTable table;
    if (!platform::CsvTable::TryParse(text, path.string(), table)) {
        _logger.Log(SheetLogLevel::Error, Prefix(path) + "not a readable CSV table");
        return;
    }
    platform::CsvBindReport report;
    (void)sheet.bind(table, culture, report);
    for (const std::string& column : report.missingColumns) {
        _logger.Log(SheetLogLevel::Warning, Prefix(path) + "no column '" + column + "'; its default is kept");
    }
    for (const platform::CsvCellError& cell : report.errors) {
        _logger.Log(SheetLogLevel::Error, Prefix(path) + "row " + std::to_string(cell.row) + " column '" +
                                              cell.column + "': " + cell.message);
    }
}

}  // namespace Quenby::BalanceSheets
