// The base of a feature's sheet container: the feature declares one sheet per page (a list of row
// records, how CSV columns bind to them and, optionally, the check each row must pass), and Fill reads
// each sheet from "<page>.csv" in a folder.
//
// A page file that is missing or empty leaves its sheet empty (the processor then skips it). A file
// that is not a CSV table, a cell that does not read or a row that fails its check is reported to the
// logger as an error; a column the binder asks for but the file lacks is a warning. When the folder
// also holds the shipped text of a page ("shipped/<page>.csv", written by the pipeline when the
// current text came from outside), a page with any such error is refused alone: its problems and the
// refusal are warnings, and the sheet is read from the shipped text instead. Rows bind in file order.
// Containers are made for one reading and dropped after it; the logger must outlive the container.
// Main thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/balance/ISheetLogger.h"
#include "app/balance/SheetRowCheck.h"
#include "platform/store/CsvBinder.h"
#include "platform/store/CsvTable.h"
#include "platform/store/NumberCulture.h"

namespace Quenby::BalanceSheets {

class BaseSheetContainer {
public:
    // Page files larger than this are refused as errors.
    static constexpr std::size_t MaxPageFileBytes = 64 * 1024 * 1024;
    // The sub-folder of a sheet's folder that holds the shipped text of pages that came from outside.
    static constexpr const char* ShippedPagesFolder = "shipped";

    explicit BaseSheetContainer(ISheetLogger& logger) : _logger(logger) {}
    virtual ~BaseSheetContainer() = default;
    BaseSheetContainer(const BaseSheetContainer&) = delete;
    BaseSheetContainer& operator=(const BaseSheetContainer&) = delete;

    // Fills every declared sheet from folder, numbers read in culture.
    void Fill(const std::filesystem::path& folder, const platform::NumberCulture& culture);

    [[nodiscard]] ISheetLogger& Logger() const { return _logger; }
    // The pages whose own text was refused and replaced by the shipped one, in declaration order.
    [[nodiscard]] const std::vector<std::string>& RefusedPages() const { return _refusedPages; }

protected:
    template <class Row>
    using RowCheck = std::function<void(const Row&, SheetRowCheck&)>;

    // Declares the sheet of pageId: its rows are bound into rows by binder, and each bound row must pass
    // check (when given). rows must be a member of the derived container (it lives as long as it).
    template <class Row>
    void AddSheet(std::string pageId, std::vector<Row>& rows, platform::CsvBinder<Row> binder,
                  RowCheck<Row> check = {}) {
        _sheets.push_back({std::move(pageId),
                           [&rows, binder = std::move(binder), check = std::move(check)](
                               const platform::CsvTable& table, const platform::NumberCulture& culture,
                               platform::CsvBindReport& report) {
                               (void)binder.TryBind(table, culture, rows, report);
                               CheckRows(table, rows, check, report);
                           },
                           [&rows] { rows.clear(); }});
    }

private:
    struct Sheet {
        std::string pageId;
        std::function<void(const platform::CsvTable&, const platform::NumberCulture&,
                           platform::CsvBindReport&)>
            bind;
        std::function<void()> clear;
    };
    struct PageProblem {
        bool error = false;
        std::string text;
    };

    // Row problems join the cell errors, named by the line where the row starts.
    template <class Row>
    static void CheckRows(const platform::CsvTable& table, const std::vector<Row>& rows,
                          const RowCheck<Row>& check, platform::CsvBindReport& report) {
        if (!check) {
            return;
        }
        for (std::size_t i = 0; i < rows.size() && i < table.Rows().size(); ++i) {
            SheetRowCheck rowCheck;
            check(rows[i], rowCheck);
            for (const SheetRowCheck::Problem& problem : rowCheck.Problems()) {
                report.errors.push_back({table.Rows()[i].line, problem.field, problem.reason});
            }
        }
    }

    // Reads one page file into its sheet; what went wrong is returned, not logged.
    std::vector<PageProblem> ReadPage(const Sheet& sheet, const std::filesystem::path& path,
                                      const platform::NumberCulture& culture) const;
    void FillSheet(const Sheet& sheet, const std::filesystem::path& folder,
                   const platform::NumberCulture& culture);

    ISheetLogger& _logger;
    std::vector<Sheet> _sheets;
    std::vector<std::string> _refusedPages;
};

}  // namespace Quenby::BalanceSheets
