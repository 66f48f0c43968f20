// A running digest of a simulation's state, for determinism checks: the same values folded in the
// same order give the same digest on every run (64-bit FNV-1a over each value's bytes). Values are
// folded as their exact bits, so 0.0f and -0.0f differ and two runs agree only when their floats
// are bit for bit the same. Not a cryptographic hash.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform {

class StateDigest {
public:
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Add(T value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) {
            _value = (_value ^ byte) * Prime;
        }
    }

    [[nodiscard]] std::uint64_t Value() const { return _value; }
    void Reset() { _value = Offset; }

private:
    static constexpr std::uint64_t Offset = 0xcbf29ce484222325ULL;
    static constexpr std::uint64_t Prime = 0x100000001b3ULL;
    std::uint64_t _value = Offset;
};

}  // namespace platform
