// The base of a feature's sheet container: the feature declares one sheet per page (a list of row
// records and how CSV columns bind to them), and Fill reads each sheet from "<page>.csv" in a folder.
//
// A page file that is missing or empty leaves its sheet empty (the processor then skips it). A file
// that is not a CSV table, or a cell that does not read, is reported to the logger as an error; a
// column the binder asks for but the file lacks is a warning. Rows bind in file order. Containers are
// made for one reading and dropped after it; the logger must outlive the container. Main thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/balance/ISheetLogger.h"
#include "platform/store/CsvBinder.h"
#include "platform/store/CsvTable.h"
#include "platform/store/NumberCulture.h"

namespace Quenby::BalanceSheets {

class BaseSheetContainer {
public:
    // Page files larger than this are refused as errors.
    static constexpr std::size_t MaxPageFileBytes = 64 * 1024 * 1024;

    explicit BaseSheetContainer(ISheetLogger& logger) : _logger(logger) {}
    virtual ~BaseSheetContainer() = default;
    BaseSheetContainer(const BaseSheetContainer&) = delete;
    BaseSheetContainer& operator=(const BaseSheetContainer&) = delete;

    // Fills every declared sheet from folder, numbers read in culture.
    void Fill(const std::filesystem::path& folder, const platform::NumberCulture& culture);

    [[nodiscard]] ISheetLogger& Logger() const { return _logger; }

protected:
    // Declares the sheet of pageId: its rows are bound into rows by binder. rows must be a member of
    // the derived container (it lives as long as the container).
    template <class Row>
    void AddSheet(std::string pageId, std::vector<Row>& rows, platform::CsvBinder<Row> binder) {
        _sheets.push_back(
            {std::move(pageId),
             [&rows, binder = std::move(binder)](
                 const platform::CsvTable& table, const platform::NumberCulture& culture,
                 platform::CsvBindReport& report) { return binder.TryBind(table, culture, rows, report); }});
    }

private:
    struct Sheet {
        std::string pageId;
        std::function<bool(const platform::CsvTable&, const platform::NumberCulture&,
                           platform::CsvBindReport&)>
            bind;
    };

    void FillSheet(const Sheet& sheet, const std::filesystem::path& folder,
                   const platform::NumberCulture& culture);

    ISheetLogger& _logger;
    std::vector<Sheet> _sheets;
};

}  // namespace Quenby::BalanceSheets
