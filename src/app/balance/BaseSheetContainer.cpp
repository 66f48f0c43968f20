/*
 * Reads each declared sheet in turn, so trouble with one page does not stop the next. ReadPage
 * binds a file into the sheet's rows and returns its problems unlogged, which lets FillSheet
 * choose their level once it knows whether a shipped page can stand in. Only a page replaced that
 * way is recorded as refused.
 */
#include "app/balance/BaseSheetContainer.h"

#include <algorithm>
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

// Const although it fills rows: the bind function holds a reference to the derived container's
// vector. The early returns come before binding and leave the rows as they were.
std::vector<BaseSheetContainer::PageProblem> BaseSheetContainer::ReadPage(
    const Sheet& sheet, const std::filesystem::path& path, const platform::NumberCulture& culture) const {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A missing file sets error instead of throwing, and like an empty one it reports no problem,
    // so it never triggers the fallback to the shipped page.
    if (error || size == 0) {
        return {};
    }
    if (size > MaxPageFileBytes) {
        return {{true, Prefix(path) + "larger than " + std::to_string(MaxPageFileBytes) + " bytes"}};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        return {{true, Prefix(path) + "cannot be read"}};
    }
    platform::CsvTable table;
    if (!platform::CsvTable::TryParse(text, path.string(), table)) {
        return {{true, Prefix(path) + "not a readable CSV table"}};
    }
    platform::CsvBindReport report;
    sheet.bind(table, culture, report);
    std::vector<PageProblem> problems;
    for (const std::string& column : report.missingColumns) {
        problems.push_back({false, Prefix(path) + "no column '" + column + "'; its default is kept"});
    }
    for (const platform::CsvCellError& cell : report.errors) {
        problems.push_back({true, Prefix(path) + "row " + std::to_string(cell.row) + " column '" +
                                      cell.column + "': " + cell.message});
    }
    return problems;
}

void BaseSheetContainer::FillSheet(const Sheet& sheet, const std::filesystem::path& folder,
                                   const platform::NumberCulture& culture) {
    const platform::PathResult joined = platform::SafeJoin(folder, sheet.pageId + ".csv");
    if (!joined.Ok()) {
        _logger.Log(SheetLogLevel::Error,
                    "BaseSheetContainer->Fill: sheet '" + sheet.pageId + "': " + joined.error);
        return;
    }
    std::filesystem::path path = joined.path;
    std::error_code error;
    const std::filesystem::path shipped = folder / ShippedPagesFolder / (sheet.pageId + ".csv");
    std::vector<PageProblem> problems = ReadPage(sheet, path, culture);
    // A missing column alone does not refuse the page, because its problem carries error = false.
    const bool refused = std::any_of(problems.begin(), problems.end(),
                                     [](const PageProblem& problem) { return problem.error; });
    if (refused && std::filesystem::is_regular_file(shipped, error)) {
        for (const PageProblem& problem : problems) {
            _logger.Log(SheetLogLevel::Warning, problem.text);
        }
        _logger.Log(SheetLogLevel::Warning, "BaseSheetContainer->Fill: page '" + sheet.pageId +
                                                "' refused; the shipped page is used");
        _refusedPages.push_back(sheet.pageId);
        // Binding may have left rows from the refused text, so they are dropped before the shipped
        // page is read into the same vector. Without a shipped page this step is not reached, and
        // whatever the binding left stays in place.
        sheet.clear();
        path = shipped;
        // Replaces the problems already logged as warnings, so the loop at the end reports just
        // those of the shipped page, with its errors at Error level.
        problems = ReadPage(sheet, path, culture);
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) {
        _logger.Log(SheetLogLevel::Information, Prefix(path) + "no page file; the sheet stays empty");
    }
    for (const PageProblem& problem : problems) {
        _logger.Log(problem.error ? SheetLogLevel::Error : SheetLogLevel::Warning, problem.text);
    }
}

}  // namespace Quenby::BalanceSheets
