// CSV text read into a header and rows of cells, for the balance sheets and other tables.
//
// Reads comma-separated text: quoted cells with doubled quotes and embedded commas and line breaks,
// CRLF, LF or CR line ends (line breaks inside a quoted cell become "\n"), a UTF-8 byte-order mark.
// Blank lines and rows whose cells are all empty are skipped. The first row left is the header;
// header names lose the spaces and tabs around them, cells are kept exactly. A quote inside an
// unquoted cell, text after a closing quote or an unterminated quoted cell makes the whole text
// fail, since every later cell would shift. A table is a plain value; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CsvRow {
    int line = 0;  // 1-based line of the text where the row starts
    std::vector<std::string> cells;
};

class CsvTable {
public:
    // Reads text into out; source names it in the log. On failure logs a warning
    // "CsvTable->TryParse: <source> line <n>: <reason>", leaves out unchanged and returns false.
    // Text with no row at all fails too: a sheet always has a header.
    [[nodiscard]] static bool TryParse(std::string_view text, std::string_view source, CsvTable& out);

    [[nodiscard]] const std::string& Source() const { return _source; }
    [[nodiscard]] const std::vector<std::string>& Header() const { return _header; }
    [[nodiscard]] int HeaderLine() const { return _headerLine; }
    [[nodiscard]] const std::vector<CsvRow>& Rows() const { return _rows; }
    // Index of the first header column with this name, or -1.
    [[nodiscard]] int ColumnIndex(std::string_view name) const;

private:
    std::string _source;
    std::vector<std::string> _header;
    int _headerLine = 0;
    std::vector<CsvRow> _rows;
};

}  // namespace platform
