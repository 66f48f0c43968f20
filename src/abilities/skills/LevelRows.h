// The per-level rows that skin skills and leader abilities share the rules of: which row serves a
// level, and when two row lists are equal. Rows have a Level and an Equals; an absent list is
// never equal, not even to another absent one. Any thread.
#pragma once

#include <cstddef>
#include <vector>

namespace brevok::Skills {

// Row 0, then each next row while its level is not above level: the first row also serves levels
// below its own, and an unsorted list stops at its first higher row. A default row without rows.
template <class Row>
[[nodiscard]] Row PickRowForLevel(const std::vector<Row>& rows, int level) {
    if (rows.empty()) {
        return {};
    }
    std::size_t taken = 0;
    for (std::size_t i = 1; i < rows.size() && rows[i].Level <= level; ++i) {
        taken = i;
    }
    return rows[taken];
}

// Both present, of equal length and equal row by row.
template <class Row>
[[nodiscard]] bool RowsEqual(const std::vector<Row>& rows, bool hasRows, const std::vector<Row>& others,
                             bool hasOthers) {
    if (!hasRows || !hasOthers || rows.size() != others.size()) {
        return false;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].Equals(others[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace brevok::Skills
