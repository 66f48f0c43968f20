// gzip compression and capped decompression of bytes held in a std::string (zlib underneath).
//
// Decompression never trusts the input: output past the caller's cap is refused before it is
// allocated (a small "bomb" cannot fill memory), and truncated input, corrupt data, a wrong check
// value or bytes after the stream are errors. Pure functions, any thread; nothing is logged, the
// caller logs with its own source.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Gzip {
public:
    // gzip (RFC 1952) of bytes; level 0..9, or -1 for zlib's default trade-off.
    [[nodiscard]] static std::string Compress(std::string_view bytes, int level = -1);

    // Inflates a gzip stream (one or more members, as gunzip reads them) or a zlib (RFC 1950)
    // stream, told apart by the header. Output longer than maxOutput bytes is refused. On failure
    // returns false, leaves out unchanged and says why in *error.
    [[nodiscard]] static bool TryDecompress(std::string_view input, std::size_t maxOutput, std::string& out,
                                            std::string* error = nullptr);
};

}  // namespace platform
