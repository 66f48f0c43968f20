// Value kinds the settings store lacks, stored through its ints and strings: bools, 64-bit
// integers, date-times, vectors, quaternions, colours, and arrays of these and of strings.
//
// The stored forms are fixed, since data written by one build is read by the next:
//   bool        the int 1 or 0
//   long        two ints under key + "_lowBits" and key + "_highBits" (each half alone may be missing)
//   date-time   decimal text of DateTime::ToBinary ("-" first for local times)
//   vector, quaternion (x, y, z, w), colour (r, g, b, a as a glm::vec4)   a Float array
//   arrays      Base64 text of a block: byte 0 the ArrayType, then every component as 4 bytes
//               little-endian (bools: a 4-byte count, then one bit per element, low bit first;
//               strings: Base64 of [3, UTF-16 length of each] then "|" and the strings joined)
// Getters never fail their caller: a missing key gives the default (or the zero value, the
// identity quaternion, an empty array); a stored array that is not valid Base64, has the wrong
// length or holds another kind is logged at error level and reads as an empty array, leaving
// the stored value alone. Main thread only, like the store; the codecs keep no shared state.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/time/DateTime.h"
#include "platform/store/ISettingsStore.h"

namespace app {

class PrefsExtensions {
public:
    using Store = platform::ISettingsStore;
    // The first byte of every stored array; names appear in log messages.
    enum class ArrayType : std::uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7
    };

    // Setters returning bool give false when the store raised an error.
    static bool SetBool(Store& store, std::string_view key, bool value);
    [[nodiscard]] static bool GetBool(const Store& store, std::string_view key, bool defaultValue = false);

    // Writes the "_lowBits" half, then the "_highBits" half.
    static void SetLong(Store& store, std::string_view key, std::int64_t value);
    // A missing half reads as that half of defaultValue.
    [[nodiscard]] static std::int64_t GetLong(const Store& store, std::string_view key,
                                              std::int64_t defaultValue = 0);
    static void SplitLong(std::int64_t value, int& lowBits, int& highBits);

    static void SetDateTime(Store& store, std::string_view key, const DateTime& value);
    // MinValue for a missing key or a value that is not a packed date-time.
    [[nodiscard]] static DateTime GetDateTime(const Store& store, std::string_view key);
    // defaultValue only when the key is missing; a malformed value still gives MinValue.
    [[nodiscard]] static DateTime GetDateTime(const Store& store, std::string_view key,
                                              const DateTime& defaultValue);

    static bool SetVector2(Store& store, std::string_view key, glm::vec2 value);
    static bool SetVector3(Store& store, std::string_view key, glm::vec3 value);
    static bool SetQuaternion(Store& store, std::string_view key, glm::quat value);
    static bool SetColor(Store& store, std::string_view key, glm::vec4 value);
    // The first components of the stored Float array; too few give (0, 0), (0, 0, 0), the identity
    // quaternion or (0, 0, 0, 0). The default forms answer only for a missing key.
    [[nodiscard]] static glm::vec2 GetVector2(const Store& store, std::string_view key);
    [[nodiscard]] static glm::vec2 GetVector2(const Store& store, std::string_view key,
                                              glm::vec2 defaultValue);
    [[nodiscard]] static glm::vec3 GetVector3(const Store& store, std::string_view key);
    [[nodiscard]] static glm::vec3 GetVector3(const Store& store, std::string_view key,
                                              glm::vec3 defaultValue);
    [[nodiscard]] static glm::quat GetQuaternion(const Store& store, std::string_view key);
    [[nodiscard]] static glm::quat GetQuaternion(const Store& store, std::string_view key,
                                                 glm::quat defaultValue);
    [[nodiscard]] static glm::vec4 GetColor(const Store& store, std::string_view key);
    [[nodiscard]] static glm::vec4 GetColor(const Store& store, std::string_view key, glm::vec4 defaultValue);

    static bool SetIntArray(Store& store, std::string_view key, std::span<const int> array);
    static bool SetFloatArray(Store& store, std::string_view key, std::span<const float> array);
    static bool SetVector2Array(Store& store, std::string_view key, std::span<const glm::vec2> array);
    static bool SetVector3Array(Store& store, std::string_view key, std::span<const glm::vec3> array);
    static bool SetQuaternionArray(Store& store, std::string_view key, std::span<const glm::quat> array);
    static bool SetColorArray(Store& store, std::string_view key, std::span<const glm::vec4> array);
    static bool SetBoolArray(Store& store, std::string_view key, const std::vector<bool>& array);
    // False (nothing stored) when a string is 256 UTF-16 code units or longer.
    static bool SetStringArray(Store& store, std::string_view key, std::span<const std::string> array);

    // The stored array; with defaultValue and defaultSize, a missing key gives defaultSize copies of
    // defaultValue (none for a size of 0 or less).
    [[nodiscard]] static std::vector<int> GetIntArray(const Store& store, std::string_view key);
    [[nodiscard]] static std::vector<int> GetIntArray(const Store& store, std::string_view key,
                                                      int defaultValue, int defaultSize);
    [[nodiscard]] static std::vector<float> GetFloatArray(const Store& store, std::string_view key);
    [[nodiscard]] static std::vector<float> GetFloatArray(const Store& store, std::string_view key,
                                                          float defaultValue, int defaultSize);
    [[nodiscard]] static std::vector<glm::vec2> GetVector2Array(const Store& store, std::string_view key);
    [[nodiscard]] static std::vector<glm::vec2> GetVector2Array(const Store& store, std::string_view key,
                                                                glm::vec2 defaultValue, int defaultSize);
    [[nodiscard]] static std::vector<glm::vec3> GetVector3Array(const Store& store, std::string_view key);
    [[nodiscard]] static std::vector<glm::vec3> GetVector3Array(const Store& store, std::string_view key,
                                                                glm::vec3 defaultValue, int defaultSize);
    [[nodiscard]] static std::vector<glm::quat> GetQuaternionArray(const Store& store, std::string_view key);
    [[nodiscard]] static std::vector<glm::quat> GetQuaternionArray(const Store& store, std::string_view key,
                                                                   glm::quat defaultValue, int defaultSize);
    [[nodiscard]] static std::vector<glm::vec4> GetColorArray(const Store& store, std::string_view key);
    [[nodiscard]] static std::vector<glm::vec4> GetColorArray(const Store& store, std::string_view key,
                                                              glm::vec4 defaultValue, int defaultSize);
    [[nodiscard]] static std::vector<bool> GetBoolArray(const Store& store, std::string_view key);
    [[nodiscard]] static std::vector<bool> GetBoolArray(const Store& store, std::string_view key,
                                                        bool defaultValue, int defaultSize);
    [[nodiscard]] static std::vector<std::string> GetStringArray(const Store& store, std::string_view key);
    [[nodiscard]] static std::vector<std::string> GetStringArray(const Store& store, std::string_view key,
                                                                 std::string_view defaultValue,
                                                                 int defaultSize);

    // Logs at info level which kind of array the key holds ("<key> is a Float array").
    static void ShowArrayType(const Store& store, std::string_view key);
};

}  // namespace app
