#include "platform/store/CsvTable.h"

#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : _text(text) {
        if (_text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            _text.remove_prefix(kByteOrderMark.size());
        }
    }

    // Reads the next record into row; false at the end of the text or on an error.
    bool Next(CsvRow& row) {
        row.cells.clear();
        if (_pos >= _text.size()) {
            return false;
        }
        row.line = _line;
        for (;;) {
            std::string& cell = row.cells.emplace_back();
            if (!(Peek() == '"' ? ReadQuoted(cell) : ReadPlain(cell))) {
                return false;
            }
            if (Peek() == ',') {
                ++_pos;
                continue;
            }
            SkipLineEnd();
            return true;
        }
    }

    [[nodiscard]] const std::string& Error() const { return _error; }
    [[nodiscard]] int Line() const { return _errorLine; }

private:
    [[nodiscard]] int Peek() const {
        return _pos < _text.size() ? static_cast<unsigned char>(_text[_pos]) : -1;
    }
    [[nodiscard]] bool AtLineEnd() const { return Peek() == '\n' || Peek() == '\r'; }

    void SkipLineEnd() {
        if (Peek() == '\r') {
            ++_pos;
        }
        if (Peek() == '\n') {
            ++_pos;
        }
        ++_line;
    }

    bool Fail(std::string error, int line) {
        _error = std::move(error);
        _errorLine = line;
        return false;
    }

    bool ReadPlain(std::string& cell) {
        std::size_t start = _pos;
        while (Peek() != -1 && Peek() != ',' && !AtLineEnd()) {
            if (Peek() == '"') {
                return Fail("a quote inside an unquoted cell (quote the whole cell and double the quote)",
                            _line);
            }
            ++_pos;
        }
        cell.assign(_text.substr(start, _pos - start));
        return true;
    }

    bool ReadQuoted(std::string& cell) {
        const int startLine = _line;
        ++_pos;
        for (;;) {
            int c = Peek();
            if (c == -1) {
                return Fail("a quoted cell is never closed", startLine);
            }
            if (c == '"') {
                if (_pos + 1 < _text.size() && _text[_pos + 1] == '"') {
                    cell += '"';
                    _pos += 2;
                    continue;
                }
                ++_pos;
                break;
            }
            if (c == '\r' || c == '\n') {
                SkipLineEnd();
                cell += '\n';
                continue;
            }
            cell += static_cast<char>(c);
            ++_pos;
        }
        if (Peek() != -1 && Peek() != ',' && !AtLineEnd()) {
            return Fail("text after the closing quote of a cell", _line);
        }
        return true;
    }

    std::string_view _text;
    std::size_t _pos = 0;
    int _line = 1;
    std::string _error;
    int _errorLine = 0;
};

bool IsBlank(const CsvRow& row) {
    for (const std::string& cell : row.cells) {
        if (!cell.empty()) {
            return false;
        }
    }
    return true;
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

}  // namespace

bool CsvTable::TryParse(std::string_view text, std::string_view source, CsvTable& out) {
    CsvTable table;
    table._source = std::string(source);
    CsvReader reader(text);
    CsvRow row;
    bool haveHeader = false;
    while (reader.Next(row)) {
        if (IsBlank(row)) {
            continue;
        }
        if (!haveHeader) {
            for (const std::string& name : row.cells) {
                table._header.push_back(Trimmed(name));
            }
            table._headerLine = row.line;
            haveHeader = true;
            continue;
        }
        table._rows.push_back(std::move(row));
        row = CsvRow();
    }
    if (!reader.Error().empty()) {
        Log::Warning("CsvTable", "TryParse",
                     fmt::format("{} line {}: {}", source, reader.Line(), reader.Error()));
        return false;
    }
    if (!haveHeader) {
        Log::Warning("CsvTable", "TryParse", fmt::format("{} line 1: no header row", source));
        return false;
    }
    out = std::move(table);
    return true;
}

int CsvTable::ColumnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _header.size(); ++i) {
        if (_header[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace platform
