#include "platform/sdk/detail/JsonLineWriter.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace platform::detail {
namespace {

bool ContainsNoCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t j = 0; j < part.size() && same; ++j) {
            char c = text[i + j];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            same = c == part[j];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool JsonLineWriter::IsSecretKey(std::string_view key) {
    // Store transaction ids double as purchase tokens on some stores, so they count as secret too.
    return ContainsNoCase(key, "receipt") || ContainsNoCase(key, "token") ||
           ContainsNoCase(key, "signature") || ContainsNoCase(key, "transaction");
}

void JsonLineWriter::Begin() {
    _line.clear();
    _depth = 0;
    _afterKey = false;
    _secret = false;
    BeginObject();
}

std::string_view JsonLineWriter::End() {
    while (_depth > 0) {
        EndObject();
    }
    return _line;
}

void JsonLineWriter::Separate() {
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (_depth > 0) {
        if (!_firstInLevel[static_cast<std::size_t>(_depth)]) {
            _line += ',';
        }
        _firstInLevel[static_cast<std::size_t>(_depth)] = false;
    }
}

bool JsonLineWriter::Redacted() {
    if (!_secret) {
        return false;
    }
    _secret = false;
    _line += "\"redacted\"";
    return true;
}

void JsonLineWriter::Escaped(std::string_view text) {
    _line += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                _line += "\\\"";
                break;
            case '\\':
                _line += "\\\\";
                break;
            case '\n':
                _line += "\\n";
                break;
            case '\r':
                _line += "\\r";
                break;
            case '\t':
                _line += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(_line), "\\u{:04x}", static_cast<unsigned>(c));
                } else {
                    _line += c;
                }
        }
    }
    _line += '"';
}

void JsonLineWriter::Key(std::string_view key) {
    Separate();
    Escaped(key);
    _line += ':';
    _afterKey = true;
    _secret = IsSecretKey(key);
}

void JsonLineWriter::String(std::string_view value) {
    Separate();
    if (!Redacted()) {
        Escaped(value);
    }
}

void JsonLineWriter::Int(std::int64_t value) {
    Separate();
    if (!Redacted()) {
        fmt::format_to(std::back_inserter(_line), "{}", value);
    }
}

void JsonLineWriter::Double(double value) {
    Separate();
    if (Redacted()) {
        return;
    }
    if (std::isfinite(value)) {
        fmt::format_to(std::back_inserter(_line), "{}", value);
    } else {
        _line += "null";
    }
}

void JsonLineWriter::Bool(bool value) {
    Separate();
    if (!Redacted()) {
        _line += value ? "true" : "false";
    }
}

void JsonLineWriter::BeginObject() {
    Separate();
    _secret = false;
    _line += '{';
    if (_depth + 1 < static_cast<int>(_firstInLevel.size())) {
        ++_depth;
        _firstInLevel[static_cast<std::size_t>(_depth)] = true;
    }
}

void JsonLineWriter::EndObject() {
    if (_depth > 0) {
        --_depth;
    }
    _line += '}';
}

}  // namespace platform::detail
