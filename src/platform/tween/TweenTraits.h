// How a value type is tweened: every tweened type travels as up to four floats.
//
// float, glm::vec2, glm::vec3 and glm::vec4 are built in; colours are tweened as glm::vec4
// (r, g, b, a). Another type (a colour record, say) becomes tweenable by specialising
// TweenTraits next to that type:
//   template <> struct TweenTraits<Color> {
//       static constexpr int Components = 4;
//       static glm::vec4 ToVector(const Color& c);
//       static Color FromVector(const glm::vec4& v);
//   };
// Tweens interpolate each component on its own, so a type whose components must stay in a
// range should clamp in FromVector (eases such as OutBack swing past the end value).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

template <class T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    static constexpr int Components = 1;
    static glm::vec4 ToVector(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
    static float FromVector(const glm::vec4& v) { return v.x; }
};

template <>
struct TweenTraits<glm::vec2> {
    static constexpr int Components = 2;
    static glm::vec4 ToVector(const glm::vec2& v) { return {v.x, v.y, 0.0f, 0.0f}; }
    static glm::vec2 FromVector(const glm::vec4& v) { return {v.x, v.y}; }
};

template <>
struct TweenTraits<glm::vec3> {
    static constexpr int Components = 3;
    static glm::vec4 ToVector(const glm::vec3& v) { return {v.x, v.y, v.z, 0.0f}; }
    static glm::vec3 FromVector(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};

template <>
struct TweenTraits<glm::vec4> {
    static constexpr int Components = 4;
    static glm::vec4 ToVector(const glm::vec4& v) { return v; }
    static glm::vec4 FromVector(const glm::vec4& v) { return v; }
};

template <class T>
concept Tweenable = requires(const T& value, const glm::vec4& vector) {
    { TweenTraits<T>::Components } -> std::convertible_to<int>;
    { TweenTraits<T>::ToVector(value) } -> std::convertible_to<glm::vec4>;
    { TweenTraits<T>::FromVector(vector) } -> std::convertible_to<T>;
};

}  // namespace platform
