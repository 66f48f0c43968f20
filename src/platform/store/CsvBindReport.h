// What a CsvBinder found wrong in a table: columns it missed and cells it could not read.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct CsvCellError {
    int row = 0;  // the line where the row starts; the header's line for a header problem
    std::string column;
    std::string message;
};

struct CsvBindReport {
    // Columns asked for but absent from the table, each once.
    std::vector<std::string> missingColumns;
    std::vector<CsvCellError> errors;
    [[nodiscard]] int ErrorCount() const { return static_cast<int>(errors.size()); }
    [[nodiscard]] bool Ok() const { return errors.empty(); }
};

// Names of an enum's values as they appear in cells.
template <class E>
using CsvEnumNames = std::vector<std::pair<std::string, E>>;

}  // namespace platform
