// A tween's id or target, used to find and kill groups of tweens.
//
// A tag is a 64-bit value made from an object's address (the usual target: "every tween of this
// image"), a name (hashed, FNV-1a) or a number. The default tag is "none" and matches nothing.
// Tags only compare; an object address stays a valid tag after the object is gone, so owners kill
// their tweens when they are destroyed.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace platform {

class TweenTag {
public:
    constexpr TweenTag() = default;
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) TweenTag(const T* object)
        : _value(reinterpret_cast<std::uintptr_t>(object)) {}
    constexpr TweenTag(std::string_view name) : _value(Hash(name)) {}
    constexpr TweenTag(const char* name) : _value(Hash(name)) {}

    [[nodiscard]] static constexpr TweenTag FromNumber(std::uint64_t value) {
        TweenTag tag;
        tag._value = value;
        return tag;
    }

    [[nodiscard]] constexpr bool IsNone() const { return _value == 0; }
    [[nodiscard]] constexpr std::uint64_t Value() const { return _value; }
    constexpr bool operator==(const TweenTag&) const = default;

private:
    static constexpr std::uint64_t Hash(std::string_view name) {
        std::uint64_t hash = 14695981039346656037ULL;
        for (char c : name) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
        return hash;
    }

    std::uint64_t _value = 0;
};

}  // namespace platform
