// Colours of draws and tints: 8-bit RGBA, straight (not premultiplied) alpha.
//
// A value type; a tint multiplies channel by channel, so White leaves a colour
// as it is.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec4.hpp>

namespace platform {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                               std::uint8_t alpha = 255) {
        return Color{red, green, blue, alpha};
    }

    // Reads "#RRGGBB" or "#RRGGBBAA" (the '#' is required); false leaves out unchanged.
    static bool TryParseHex(std::string_view text, Color& out);

    // Channel-by-channel product, rounded.
    [[nodiscard]] Color Tinted(Color tint) const;
    // The same colour with its alpha scaled by factor, clamped to [0, 1].
    [[nodiscard]] Color Faded(float factor) const;
    // Linear blend; t is clamped to [0, 1].
    [[nodiscard]] static Color Lerp(Color from, Color to, float t);
    // The channels as floats in [0, 1] (red, green, blue, alpha), the form colours are mixed
    // and tweened in.
    [[nodiscard]] glm::vec4 ToVector() const;
    // Back from floats: each channel clamped to [0, 1] (NaN reads as 0) and rounded.
    [[nodiscard]] static Color FromVector(const glm::vec4& value);

    friend bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace platform
