/*
 * Turns a number into text by way of decimal digits, so that scaling and rounding work on the
 * digits instead of on binary fractions. Format and FormatInteger reduce the value to a Decimal
 * and a sign; FormatMagnitude picks the pattern section and settles the sign; Write shifts,
 * rounds, pads and groups. Rounding happens on copies, so the original digits stay available for
 * the final write.
 */
#include "app/formatting/NumberPattern.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace app {
namespace {

// A decimal number as digits with the decimal point after pointPos of them (pointPos may be
// negative or past the end: zeros fill in).
struct Decimal {
    std::string digits;
    // "1234" with 2 is 12.34; "5" with -1 is 0.05.
    int pointPos = 0;

    [[nodiscard]] bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

Decimal ToDecimal(float magnitude) {
    Decimal number;
    if (magnitude == 0.0f) {
        number.digits.assign(1, '0');
        number.pointPos = 1;
        return number;
    }
    // Seven significant digits, as single-precision values are shown.
    char buffer[32];
    // Writes one digit, the point, six digits and an exponent, with no terminating null, so the
    // length comes from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::scientific, 6);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            number.digits += c;
        }
    }
    // The added 1 counts the digit before the point: 123.4 is written "1.234000e+02", giving
    // digits "1234000" and pointPos 3.
    number.pointPos = std::atoi(std::string(text.substr(exponentAt + 1)).c_str()) + 1;
    return number;
}

// Rounds half away from zero, keeping `decimals` digits after the point.
void RoundTo(Decimal& number, int decimals) {
    // How many leading digits survive; the first one dropped decides the rounding.
    int keep = number.pointPos + decimals;
    if (keep >= static_cast<int>(number.digits.size())) {
        return;
    }
    // The value is below a tenth of the last kept place, so it can't round up to it.
    if (keep < 0) {
        number.digits.assign(1, '0');
        number.pointPos = 1;
        return;
    }
    bool roundUp = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            char& digit = number.digits[static_cast<std::size_t>(i)];
            if (digit == '9') {
                digit = '0';
            } else {
                ++digit;
                break;
            }
        }
        // The carry ran off the front: 0.996 to two decimals goes from "99" to "00", then "100"
        // with the point after the 1. This also covers keep 0, where 0.5 to no decimals becomes
        // "1".
        if (i < 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.pointPos;
        }
    }
    // Reached when no digit was kept and none carried in, such as 0.4 to no decimals.
    if (number.digits.empty()) {
        number.digits.assign(1, '0');
        number.pointPos = 1;
    }
}

char DigitAt(const Decimal& number, int position) {
    if (position < 0 || position >= static_cast<int>(number.digits.size())) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(position)];
}

// Takes every digit of the integer, without the seven-digit limit of the float overload.
Decimal ToDecimal(std::uint64_t magnitude) {
    Decimal number;
    number.digits = std::to_string(magnitude);
    number.pointPos = static_cast<int>(number.digits.size());
    return number;
}

// One parsed pattern section. The views point into the pattern's text, which must outlive it.
struct Section {
    std::string_view prefix;
    std::string_view suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    int percents = 0;
    bool grouped = false;
};

bool IsPlaceholder(char c) {
    return c == '0' || c == '#' || c == '.';
}

bool IsDigitPlaceholder(char c) {
    return c == '0' || c == '#';
}

// A ',' between two digit placeholders groups; anywhere else it is copied like any other character.
bool ContinuesRun(std::string_view text, std::size_t at) {
    if (IsPlaceholder(text[at])) {
        return true;
    }
    return text[at] == ',' && at > 0 && IsDigitPlaceholder(text[at - 1]) && at + 1 < text.size() &&
           IsDigitPlaceholder(text[at + 1]);
}

// Splits the text at its first run of placeholders: "+0.##%" gives prefix "+", suffix "%", one
// required integer digit, up to two decimals and one percent.
Section ParseSection(std::string_view text) {
    Section section;
    std::size_t begin = 0;
    while (begin < text.size() && !IsPlaceholder(text[begin])) {
        ++begin;
    }
    std::size_t end = begin;
    while (end < text.size() && ContinuesRun(text, end)) {
        ++end;
    }
    section.prefix = text.substr(0, begin);
    section.suffix = text.substr(end);
    bool afterPoint = false;
    for (char c : text.substr(begin, end - begin)) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            section.grouped = section.grouped || !afterPoint;
        } else if (afterPoint) {
            ++section.maxDecimals;
            section.minDecimals += c == '0' ? 1 : 0;
        } else {
            section.minIntegerDigits += c == '0' ? 1 : 0;
        }
    }
    // Counts over the whole section, as '%' may stand before or after the digits; the sign itself
    // is copied with the prefix or suffix.
    for (char c : text) {
        section.percents += c == '%' ? 1 : 0;
    }
    return section;
}

std::string Write(const Section& section, Decimal number, char decimalSeparator) {
    // Each percent multiplies by 100 by moving the point two places. This must precede rounding:
    // 0.1234 through "0.#%" becomes 12.34, then "12.3%".
    number.pointPos += 2 * section.percents;
    RoundTo(number, section.maxDecimals);

    std::string integer;
    for (int i = 0; i < number.pointPos; ++i) {
        integer += DigitAt(number, i);
    }
    // Leading zeros all go first, then the required ones return, so 0.5 is ".5" through "#.##" but
    // "0.5" through "0.##".
    std::size_t firstSignificant = integer.find_first_not_of('0');
    integer.erase(0, firstSignificant == std::string::npos ? integer.size() : firstSignificant);
    if (static_cast<int>(integer.size()) < section.minIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(section.minIntegerDigits) - integer.size(), '0');
    }
    if (section.grouped) {
        // Works from the right, so an insertion leaves the positions still to come unchanged:
        // "1234567", "1234,567", "1,234,567".
        for (std::size_t at = integer.size(); at > 3; at -= 3) {
            integer.insert(at - 3, 1, NumberPattern::GroupSeparator);
        }
    }

    std::string fraction;
    for (int i = 0; i < section.maxDecimals; ++i) {
        fraction += DigitAt(number, number.pointPos + i);
    }
    // Drops optional trailing zeros: 1.5 stays "1.5" through "0.##" but is "1.50" through "0.00".
    while (static_cast<int>(fraction.size()) > section.minDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string text(section.prefix);
    text += integer;
    if (!fraction.empty()) {
        text += decimalSeparator;
        text += fraction;
    }
    text += section.suffix;
    return text;
}

// The pattern's text for a finite magnitude and its sign.
std::string FormatMagnitude(const Decimal& magnitude, bool negative, std::string_view pattern,
                            char decimalSeparator) {
    std::size_t split = pattern.find(';');
    Section positive = ParseSection(pattern.substr(0, split));
    if (negative && split != std::string_view::npos) {
        Section negativeSection = ParseSection(pattern.substr(split + 1));
        // This copy only tells whether anything is left after rounding; Write repeats the shift
        // and rounding itself. Through "+0.##%;-0.##%", -0.004 gives "-0.4%", while -0.00004
        // rounds to zero and gives "+0%".
        Decimal rounded = magnitude;
        rounded.pointPos += 2 * negativeSection.percents;
        RoundTo(rounded, negativeSection.maxDecimals);
        if (!rounded.IsZero()) {
            return Write(negativeSection, magnitude, decimalSeparator);
        }
        return Write(positive, Decimal{"0", 1}, decimalSeparator);
    }
    Decimal rounded = magnitude;
    rounded.pointPos += 2 * positive.percents;
    RoundTo(rounded, positive.maxDecimals);
    std::string text = Write(positive, magnitude, decimalSeparator);
    if (negative && !rounded.IsZero()) {
        // The minus goes before the prefix, so -5 through "$0" reads "-$5".
        text.insert(text.begin(), '-');
    }
    return text;
}

}  // namespace

std::string NumberPattern::Format(float value, std::string_view pattern, char decimalSeparator) {
    // NaN and infinity leave here because ToDecimal needs a finite number, whose text has an
    // exponent.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0.0f ? "-Infinity" : "Infinity";
    }
    // signbit also reports negative zero as negative; the zero test after rounding keeps it from
    // getting a minus.
    return FormatMagnitude(ToDecimal(std::fabs(value)), std::signbit(value), pattern, decimalSeparator);
}

std::string NumberPattern::FormatInteger(std::int64_t value, std::string_view pattern,
                                         char decimalSeparator) {
    // Through unsigned, so the smallest int64 has a magnitude too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FormatMagnitude(ToDecimal(magnitude), value < 0, pattern, decimalSeparator);
}

}  // namespace app
