#include "platform/sdk/detail/JsonLineWriter.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include <fmt/format.h>

namespace platform::detail {
namespace {

bool NeedsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// True when one of the eight bytes needs escaping: a control character, a quote or a backslash.
bool AnyNeedsEscape(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    auto hasZero = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    auto hasLess = [](std::uint64_t v, std::uint64_t n) { return ((v - ones * n) & ~v & highs) != 0; };
    return hasLess(bytes, 0x20) || hasZero(bytes ^ (ones * '"')) || hasZero(bytes ^ (ones * '\\'));
}

}  // namespace

bool JsonLineWriter::IsSecretKey(std::string_view key) {
    // Lower-case into a stack buffer, or a string for the rare longer key.
    char buffer[64];
    std::string longKey;
    char* lower = buffer;
    if (key.size() > sizeof(buffer)) {
        longKey.resize(key.size());
        lower = longKey.data();
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    key = std::string_view(lower, key.size());
    // Store transaction ids double as purchase tokens on some stores, so they count as secret too.
    for (std::string_view part : {"receipt", "token", "signature", "transaction"}) {
        if (key.find(part) != std::string_view::npos) {
            return true;
        }
    }
    return false;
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
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skip eight plain bytes at a time; most texts need no escaping at all.
        while (i + 8 <= text.size()) {
            std::uint64_t bytes;
            std::memcpy(&bytes, text.data() + i, sizeof(bytes));
            if (AnyNeedsEscape(bytes)) {
                break;
            }
            i += 8;
        }
        if (i >= text.size()) {
            break;
        }
        char c = text[i];
        if (!NeedsEscape(c)) {
            continue;
        }
        // Copy the plain run before the character in one go.
        _line.append(text.data() + run, i - run);
        run = i + 1;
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
                fmt::format_to(std::back_inserter(_line), "\\u{:04x}", static_cast<unsigned>(c));
        }
    }
    _line.append(text.data() + run, text.size() - run);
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
