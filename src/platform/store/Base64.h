// Base64 of bytes held in a std::string: the standard alphabet with '=' padding.
//
// Decoding is strict so a damaged save or payload is an error instead of quiet garbage: only text
// that Encode could have written is accepted. Pure functions, any thread; nothing is logged, the
// caller logs with its own source.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Base64 {
public:
    // The padded base64 text of bytes; empty bytes give empty text.
    [[nodiscard]] static std::string Encode(std::string_view bytes);

    // Decodes text into out. Refuses characters outside the alphabet (whitespace too), a length
    // that is not a multiple of four, '=' anywhere but the last one or two places, and unused bits
    // that are not zero. On failure returns false, leaves out unchanged and says why in *error.
    [[nodiscard]] static bool TryDecode(std::string_view text, std::string& out,
                                        std::string* error = nullptr);
};

}  // namespace platform
