/*
 * Does the part of CSV binding that doesn't depend on the record type: it turns header names into
 * paths, groups list columns, reads the current row's cells and records problems. ParseCsvPath
 * runs first, and GroupCsvListColumns works on the parts it made; after that BeginRow has to
 * precede the cell reads of each row. The context holds that row between calls. Header and cell
 * errors meet in one private function that both logs them and adds them to the report.
 */
#include "platform/core/Text.h"
#include "platform/store/detail/CsvBinding.h"

#include <cctype>
#include <charconv>
#include <map>

#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform::detail {
namespace {

// Past this, an index is a typo rather than a list; the column is left alone.
constexpr int kMaxListIndex = 99999;
constexpr std::size_t kMaxQuotedCell = 60;

// Splits one dot-free part: "costs[12]" gives name costs and index 12, "costs" gives index -1. On
// false, out may already hold a name, so the caller discards it.
bool ParsePart(std::string_view text, CsvPathPart& out) {
    std::size_t open = text.find('[');
    out.name = std::string(text.substr(0, open));
    out.index = -1;
    if (out.name.empty() || out.name.find(']') != std::string::npos) {
        return false;
    }
    if (open == std::string_view::npos) {
        return true;
    }
    std::string_view digits = text.substr(open + 1);
    if (digits.size() < 2 || digits.back() != ']') {
        return false;
    }
    digits.remove_suffix(1);
    int index = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars has to consume the whole text: "a[1][2]" leaves "1][2" here, which stops after
    // the 1 and is refused. "-1" and numbers too big for an int are refused too.
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0 || index > kMaxListIndex) {
        return false;
    }
    out.index = index;
    return true;
}

}  // namespace

bool ParseCsvPath(std::string_view header, std::vector<CsvPathPart>& out) {
    out.clear();
    for (;;) {
        std::size_t dot = header.find('.');
        CsvPathPart part;
        // With no dot left, substr takes the whole rest. An empty part fails, so "", "a..b" and
        // "a." are not paths, and out is emptied so that no half-parsed path remains.
        if (!ParsePart(header.substr(0, dot), part)) {
            out.clear();
            return false;
        }
        out.push_back(std::move(part));
        if (dot == std::string_view::npos) {
            return true;
        }
        header.remove_prefix(dot + 1);
    }
}

CsvBindContext::CsvBindContext(const CsvTable& table, const NumberCulture& culture, CsvBindReport& report)
    : _table(table), _culture(culture), _report(report) {}

void CsvBindContext::BeginRow(const CsvRow& row) {
    // Keeps a pointer, not a copy, so the row has to outlive the reads that follow.
    _row = &row;
    const std::size_t width = _table.Header().size();
    for (std::size_t i = width; i < row.cells.size(); ++i) {
        if (!row.cells[i].empty()) {
            // Usually a comma that should have been quoted: every cell after it has shifted.
            CellError(static_cast<int>(i), fmt::format("a filled cell past the header's {} columns", width));
            // Stops at the first such cell, so a shifted row adds one error here rather than one
            // per cell.
            return;
        }
    }
}

std::string_view CsvBindContext::Cell(int column) const {
    if (_row == nullptr || column < 0 || static_cast<std::size_t>(column) >= _row->cells.size()) {
        return {};
    }
    return _row->cells[static_cast<std::size_t>(column)];
}

void CsvBindContext::Missing(const std::string& column) {
    // Each path is logged and listed once per report, even when two fields ask for the same
    // column.
    for (const std::string& known : _report.missingColumns) {
        if (known == column) {
            return;
        }
    }
    _report.missingColumns.push_back(column);
    Log::Warning("CsvBinder", "TryBind",
                 fmt::format("{}: no column '{}'; its default is kept", _table.Source(), column));
}

void CsvBindContext::HeaderError(int column, const std::string& message) {
    // Indexes the header unchecked, so column must be a real header index, as the slices built
    // from the header carry.
    Error(_table.HeaderLine(), _table.Header()[static_cast<std::size_t>(column)], message);
}

void CsvBindContext::CellError(int column, const std::string& message) {
    const auto& header = _table.Header();
    // A column past the header has no name and is shown by its 1-based position: index 5 becomes
    // "#6".
    std::string name = static_cast<std::size_t>(column) < header.size()
                           ? header[static_cast<std::size_t>(column)]
                           : fmt::format("#{}", column + 1);
    Error(_row != nullptr ? _row->line : _table.HeaderLine(), std::move(name), message);
}

void CsvBindContext::Error(int row, std::string column, const std::string& message) {
    Log::Warning("CsvBinder", "TryBind",
                 fmt::format("{} row {} column '{}': {}", _table.Source(), row, column, message));
    _report.errors.push_back({row, std::move(column), message});
}

std::vector<std::vector<CsvColumnSlice>> GroupCsvListColumns(std::span<const CsvColumnSlice> columns,
                                                             bool scalars, const std::string& path,
                                                             CsvBindContext& context) {
    // The map sorts by index, so list columns may stand in any order in the header. Within one
    // index they keep header order, so the leftmost duplicate comes first.
    std::map<int, std::vector<CsvColumnSlice>> byIndex;
    for (const CsvColumnSlice& column : columns) {
        const CsvPathPart& head = column.rest.front();
        // With scalars set, "costs[0]" passes and "costs[0].amount" doesn't; columns of the other
        // shape are skipped without a report.
        if (head.index >= 0 && (column.rest.size() == 1) == scalars) {
            byIndex[head.index].push_back({column.column, column.rest.subspan(1)});
        }
    }
    std::vector<std::vector<CsvColumnSlice>> groups;
    for (auto& [index, slices] : byIndex) {
        int expected = static_cast<int>(groups.size());
        // Indices 0, 1, 3 give two groups: at 3 the count is 2, so one error is reported and the
        // loop ends. A list that starts at 1 gives no group at all.
        if (index != expected) {
            context.HeaderError(
                slices.front().column,
                fmt::format("{0}[{1}] comes without {0}[{2}]; the columns from {0}[{1}] on are ignored", path,
                            index, expected));
            break;
        }
        groups.push_back(std::move(slices));
    }
    return groups;
}

std::string_view CsvTrimmed(std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) {
        cell.remove_suffix(1);
    }
    return cell;
}

// out is written only on success; other text, such as "yes", leaves it as it was.
bool TryParseCsvBool(std::string_view cell, bool& out) {
    cell = CsvTrimmed(cell);
    if (cell == "1" || EqualsIgnoringCase(cell, "true")) {
        out = true;
        return true;
    }
    if (cell == "0" || EqualsIgnoringCase(cell, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool CsvNamesMatch(std::string_view cell, std::string_view name) {
    return EqualsIgnoringCase(CsvTrimmed(cell), name);
}

std::string CsvBadCell(std::string_view cell, std::string_view expected) {
    std::string shown(cell.substr(0, kMaxQuotedCell));
    if (cell.size() > kMaxQuotedCell) {
        shown += "...";
    }
    return fmt::format("'{}' is not {}", shown, expected);
}

std::string CsvListGap(const std::string& path, int index) {
    return fmt::format("{}[{}] is blank but a later element is filled", path, index);
}

}  // namespace platform::detail
