/*
 * Finds a culture's decimal separator by name and turns number text into a double by rewriting
 * that separator to '.' for from_chars. NumberBody trims the text first; TryParseFloating expects
 * its result.
 */
#include "platform/core/Text.h"
#include "platform/store/NumberCulture.h"

#include <cctype>
#include <cmath>

namespace platform {
namespace {

struct KnownCulture {
    std::string_view name;
    char decimalSeparator;
};

// Cultures our players and content tools use; add one here when a sheet needs it.
constexpr KnownCulture kCultures[] = {
    {"invariant", '.'}, {"", '.'},      {"en", '.'},    {"en-US", '.'}, {"en-GB", '.'}, {"ja-JP", '.'},
    {"ko-KR", '.'},     {"zh-CN", '.'}, {"ru", ','},    {"ru-RU", ','}, {"uk-UA", ','}, {"de", ','},
    {"de-DE", ','},     {"fr", ','},    {"fr-FR", ','}, {"es", ','},    {"es-ES", ','}, {"it", ','},
    {"it-IT", ','},     {"pt-BR", ','}, {"pt-PT", ','}, {"pl-PL", ','}, {"tr-TR", ','}, {"nl-NL", ','},
};

}  // namespace

// " +5 " becomes "5", while "+-5" and a lone "+" keep their sign and are refused later by
// from_chars.
std::string_view detail::NumberBody(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // from_chars refuses a leading '+', which spreadsheets write happily.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

bool NumberCulture::TryFind(std::string_view name, NumberCulture& out) {
    for (const KnownCulture& culture : kCultures) {
        if (EqualsIgnoringCase(name, culture.name)) {
            // The name is taken from the table, so "RU-ru" gives "ru-RU" whatever case was asked
            // for.
            out = NumberCulture(culture.name.empty() ? "invariant" : std::string(culture.name),
                                culture.decimalSeparator);
            return true;
        }
    }
    return false;
}

bool NumberCulture::TryParseFloating(std::string_view body, double& out) const {
    // Only digits, a sign, an exponent and our own separator; this also keeps out "inf", "nan" and hex.
    constexpr std::size_t kMaxLength = 64;
    // The length check also keeps the copy below inside buffer.
    if (body.empty() || body.size() > kMaxLength) {
        return false;
    }
    char buffer[kMaxLength];
    int separators = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        // For "ru-RU", "1,5" is copied as "1.5", but "1.234,5" is refused at the '.', which is
        // neither its separator nor another allowed character.
        if (c == _decimalSeparator) {
            ++separators;
            buffer[i] = '.';
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E') {
            buffer[i] = c;
        } else {
            return false;
        }
    }
    if (separators > 1) {
        return false;
    }
    double value = 0.0;
    auto [end, error] = std::from_chars(buffer, buffer + body.size(), value);
    // from_chars stops at the first character that does not fit, so "1-2" parses as 1 with end
    // short of the text and is refused; "1e400" is refused as out of range.
    if (error != std::errc() || end != buffer + body.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace platform
