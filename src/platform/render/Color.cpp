/*
 * Parses hex colours and does the blending arithmetic in wider types, bringing each result back to
 * a byte through Channel, which rounds and clamps.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Halves round away from zero, so 127.5 gives 128. NaN has no defined result here, which is why
// FromVector replaces it first.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

bool Color::TryParseHex(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    // Alpha starts opaque and keeps that value when the text has six digits.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        // The index i is 1, 3, 5 and 7, giving channels 0 to 3; "F0" becomes 15 * 16 + 0 = 240.
        channels[(i - 1) / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Color Color::Tinted(Color tint) const {
    auto mul = [](std::uint8_t x, std::uint8_t y) { return Channel(x * y / 255.0f); };
    return Color{mul(r, tint.r), mul(g, tint.g), mul(b, tint.b), mul(a, tint.a)};
}

Color Color::Faded(float factor) const {
    return Color{r, g, b, Channel(a * std::clamp(factor, 0.0f, 1.0f))};
}

Color Color::Lerp(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The bytes are promoted to int, so y - x may be negative: from 200 to 100 at 0.25 gives 175.
    auto mix = [t](std::uint8_t x, std::uint8_t y) { return Channel(x + (y - x) * t); };
    return Color{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

glm::vec4 Color::ToVector() const {
    return glm::vec4(r, g, b, a) / 255.0f;
}

Color Color::FromVector(const glm::vec4& value) {
    auto channel = [](float v) {
        return Channel((std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f)) * 255.0f);
    };
    return Color{channel(value.r), channel(value.g), channel(value.b), channel(value.a)};
}

}  // namespace platform
