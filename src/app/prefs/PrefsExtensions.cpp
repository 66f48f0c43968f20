/*
 * Turns typed values into the ints and strings a settings store can hold, and back again. Numeric
 * arrays share one pair of templates, which use a per-type component codec to fill or read a block
 * of little-endian words behind a kind byte; Base64 makes that block storable text. Single
 * vectors, quaternions and colours travel as short float arrays, so they inherit the same checks
 * and logging. Bool and string arrays have their own layouts but reuse the word, decode and
 * guarded-write helpers. Readers check length and kind before touching elements, and nothing is
 * kept between calls except what the store holds.
 */
#include "app/prefs/PrefsExtensions.h"

#include <array>
#include <bit>
#include <charconv>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/store/Base64.h"

namespace app {
namespace {

using ArrayType = PrefsExtensions::ArrayType;

// The table is indexed by the numeric value of ArrayType, so its order must follow the enum. A
// byte past the end is shown as a number: 5 gives "Vector3", 9 gives "9".
std::string ArrayTypeName(std::uint8_t value) {
    static constexpr std::array<const char*, 8> Names{"Float",   "Int32",   "Bool",       "String",
                                                      "Vector2", "Vector3", "Quaternion", "Color"};
    return value < Names.size() ? Names[value] : std::to_string(value);
}

// SetLong and GetLong both build their keys here and in HighKey; changing a suffix would orphan
// halves that are already stored.
std::string LowKey(std::string_view key) {
    return std::string(key) + "_lowBits";
}
std::string HighKey(std::string_view key) {
    return std::string(key) + "_highBits";
}

// Runs a store write; false when the store raised an error.
template <class Write>
bool TryWrite(Write&& write) {
    try {
        // Callers encode inside the callable too, so an exception from building the text is logged
        // and turned into false just like one from the store. Only types derived from
        // std::exception are caught.
        write();
        return true;
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
        return false;
    }
}

// Writes the lowest byte first whatever the machine's byte order: 0x00000102 becomes 02 01 00 00.
// The block is not grown here, so the caller must have sized it to at least at + 4 bytes.
void PutUint32(std::string& block, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        block[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xffu);
    }
}

std::uint32_t GetUint32(std::string_view block, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // The byte goes through uint8_t before widening. Where char is signed, 0xFF would
        // otherwise widen to 0xFFFFFFFF and overwrite the higher bytes of the result.
        value |=
            static_cast<std::uint32_t>(static_cast<std::uint8_t>(block[at + static_cast<std::size_t>(i)]))
            << (8 * i);
    }
    return value;
}

// How each element kind splits into 4-byte components, in stored order.
template <class T>
struct Components;

// The primary template is declared but not defined, so using an element type without a
// specialization fails to compile. A new type needs Count, Kind, Write and Read, with Count at
// most 4 to fit the callers' scratch buffers.
template <>
struct Components<int> {
    static constexpr int Count = 1;
    static constexpr ArrayType Kind = ArrayType::Int32;
    static void Write(const int& value, std::uint32_t* out) { out[0] = static_cast<std::uint32_t>(value); }
    static int Read(const std::uint32_t* in) { return static_cast<int>(in[0]); }
};

template <>
struct Components<float> {
    static constexpr int Count = 1;
    static constexpr ArrayType Kind = ArrayType::Float;
    static void Write(const float& value, std::uint32_t* out) {
        // Copies the bit pattern instead of converting the number, so 1.0f is stored as 0x3F800000
        // and fractions, negative zero and infinities come back exactly.
        out[0] = std::bit_cast<std::uint32_t>(value);
    }
    static float Read(const std::uint32_t* in) { return std::bit_cast<float>(in[0]); }
};

// Shared by the glm vectors, whose operator[] visits components in x, y, z, w order. N must equal
// the vector's length, since it bounds both the indexing and the stored size.
template <class Vector, int N, ArrayType K>
struct VectorComponents {
    static constexpr int Count = N;
    static constexpr ArrayType Kind = K;
    static void Write(const Vector& value, std::uint32_t* out) {
        for (int i = 0; i < N; ++i) {
            out[i] = std::bit_cast<std::uint32_t>(value[i]);
        }
    }
    static Vector Read(const std::uint32_t* in) {
        Vector value{};
        for (int i = 0; i < N; ++i) {
            value[i] = std::bit_cast<float>(in[i]);
        }
        return value;
    }
};

template <>
struct Components<glm::vec2> : VectorComponents<glm::vec2, 2, ArrayType::Vector2> {};
template <>
struct Components<glm::vec3> : VectorComponents<glm::vec3, 3, ArrayType::Vector3> {};
// A four-component vector is tagged as Color; this is also what separates it from a quaternion
// array, whose elements take 16 bytes as well.
template <>
struct Components<glm::vec4> : VectorComponents<glm::vec4, 4, ArrayType::Color> {};

// Quaternions are stored x, y, z, w; glm's constructor takes w first.
template <>
struct Components<glm::quat> {
    static constexpr int Count = 4;
    static constexpr ArrayType Kind = ArrayType::Quaternion;
    static void Write(const glm::quat& value, std::uint32_t* out) {
        out[0] = std::bit_cast<std::uint32_t>(value.x);
        out[1] = std::bit_cast<std::uint32_t>(value.y);
        out[2] = std::bit_cast<std::uint32_t>(value.z);
        out[3] = std::bit_cast<std::uint32_t>(value.w);
    }
    static glm::quat Read(const std::uint32_t* in) {
        return glm::quat(std::bit_cast<float>(in[3]), std::bit_cast<float>(in[0]),
                         std::bit_cast<float>(in[1]), std::bit_cast<float>(in[2]));
    }
};

// Builds the whole block in memory and writes it with one SetString call. The block is sized up
// front: two glm::vec3 elements need 1 + 4 * 3 * 2 = 25 bytes. An empty array still stores its
// kind byte, so the key exists afterwards and a later read gives an empty array, not the caller's
// default.
template <class T>
bool SetNumericArray(platform::ISettingsStore& store, std::string_view key, std::span<const T> array) {
    using C = Components<T>;
    std::string block(1 + 4 * C::Count * array.size(), '\0');
    block[0] = static_cast<char>(C::Kind);
    std::size_t cursor = 1;
    // Four words cover the largest Count; smaller types leave the rest unset, and the loop below
    // reads only the first Count.
    std::uint32_t scratch[4];
    for (const T& element : array) {
        C::Write(element, scratch);
        for (int i = 0; i < C::Count; ++i) {
            PutUint32(block, cursor, scratch[i]);
            cursor += 4;
        }
    }
    return TryWrite([&] { store.SetString(key, platform::Base64::Encode(block)); });
}

// Decodes a stored array text; false (logged with corruptPrefix) when it is not valid Base64.
bool TryDecodeStored(std::string_view text, std::string_view key, std::string_view corruptPrefix,
                     std::string& block) {
    if (platform::Base64::TryDecode(text, block)) {
        return true;
    }
    platform::Log::Error("PrefsExtensions", "TryDecodeStored",
                         std::string(corruptPrefix) + "Corrupt preference file for " + std::string(key));
    return false;
}

// Reads in stages: presence, Base64, length, kind, then elements. Each failed stage returns an
// empty array, so a caller cannot tell a damaged value from a missing or empty one without HasKey
// or the log.
template <class T>
std::vector<T> GetNumericArray(const platform::ISettingsStore& store, std::string_view key) {
    using C = Components<T>;
    // Checked first so that a key never written stays quiet instead of being logged as corrupt.
    if (!store.HasKey(key)) {
        return {};
    }
    std::string block;
    if (!TryDecodeStored(store.GetString(key), key, "[PrefsExtensions] ", block)) {
        return {};
    }
    constexpr std::size_t ElementBytes = 4 * C::Count;
    // The empty test must come first, because size() - 1 would wrap around on a zero size. The
    // remainder test demands whole elements: 25 bytes read as glm::vec3 gives 24 % 12 = 0 and
    // passes, 26 gives 25 % 12 = 1 and is rejected.
    if (block.empty() || (block.size() - 1) % ElementBytes != 0) {
        platform::Log::Error("PrefsExtensions", "GetNumericArray",
                             "[PrefsExtensions] Corrupt preference file for " + std::string(key));
        return {};
    }
    // Length alone cannot identify the type: one int and one float both take 5 bytes, so without
    // this test the bits of one would be read as the other.
    if (static_cast<std::uint8_t>(block[0]) != static_cast<std::uint8_t>(C::Kind)) {
        platform::Log::Error("PrefsExtensions", "GetNumericArray",
                             "[PrefsExtensions] " + std::string(key) + " is not a " +
                                 ArrayTypeName(static_cast<std::uint8_t>(C::Kind)) + " array");
        return {};
    }
    std::vector<T> array;
    array.reserve((block.size() - 1) / ElementBytes);
    std::uint32_t scratch[4];
    // The length check above guarantees that the cursor lands exactly on block.size(), so
    // GetUint32 stays inside the block.
    for (std::size_t cursor = 1; cursor < block.size();) {
        for (int i = 0; i < C::Count; ++i) {
            scratch[i] = GetUint32(block, cursor);
            cursor += 4;
        }
        array.push_back(C::Read(scratch));
    }
    return array;
}

// The default stands in for a missing key only; a stored value that fails its checks gives an
// empty array here too.
template <class T>
std::vector<T> GetNumericArray(const platform::ISettingsStore& store, std::string_view key,
                               const T& defaultValue, int defaultSize) {
    if (!store.HasKey(key)) {
        // A negative size becomes 0 before the cast to size_t, where -1 would otherwise turn into
        // an enormous element count.
        return std::vector<T>(defaultSize > 0 ? static_cast<std::size_t>(defaultSize) : 0u, defaultValue);
    }
    return GetNumericArray<T>(store, key);
}

// Takes the leading components and ignores extra ones, so reading a stored colour as a glm::vec2
// gives its red and green. If there are too few, the whole fallback is returned, not a partly
// filled value.
template <class T>
T FirstFloats(const std::vector<float>& floats, T fallback) {
    constexpr int N = T::length();
    if (floats.size() < static_cast<std::size_t>(N)) {
        return fallback;
    }
    T value{};
    for (int i = 0; i < N; ++i) {
        value[i] = floats[static_cast<std::size_t>(i)];
    }
    return value;
}

// One character of UTF-8 text: its bytes and its UTF-16 code units. A byte that starts no
// valid sequence counts as one unit, the same when writing and reading, so such text round-trips.
struct CharSize {
    std::size_t bytes;
    int units;
};

// Code points from 0x10000 up need a surrogate pair in UTF-16, hence two units: U+00E9 is 2 bytes
// and 1 unit, U+1F600 is 4 bytes and 2 units. An invalid byte still advances by one, so loops over
// damaged text come to an end.
CharSize NextChar(std::string_view text, std::size_t at) {
    const platform::utf8::Decoded decoded = platform::utf8::DecodeAt(text, at);
    if (!decoded.valid) {
        return {1, 1};
    }
    return {decoded.length, decoded.codepoint >= 0x10000 ? 2 : 1};
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t at = 0; at < text.size();) {
        CharSize size = NextChar(text, at);
        at += size.bytes;
        units += size.units;
    }
    return units;
}

}  // namespace

bool PrefsExtensions::SetBool(Store& store, std::string_view key, bool value) {
    return TryWrite([&] { store.SetInt(key, value ? 1 : 0); });
}

bool PrefsExtensions::GetBool(const Store& store, std::string_view key, bool defaultValue) {
    // Any non-zero int reads as true, not just the 1 that SetBool writes.
    return store.GetInt(key, defaultValue ? 1 : 0) != 0;
}

// Unlike the setters returning bool, this one does not go through TryWrite, so an exception from
// the store reaches the caller.
void PrefsExtensions::SetLong(Store& store, std::string_view key, std::int64_t value) {
    int lowBits = 0;
    int highBits = 0;
    SplitLong(value, lowBits, highBits);
    store.SetInt(LowKey(key), lowBits);
    store.SetInt(HighKey(key), highBits);
}

std::int64_t PrefsExtensions::GetLong(const Store& store, std::string_view key, std::int64_t defaultValue) {
    int defaultLow = 0;
    int defaultHigh = 0;
    // The default is split the same way as a stored value, so each half can be replaced
    // independently when its key is absent.
    SplitLong(defaultValue, defaultLow, defaultHigh);
    // Going through uint32_t stops sign extension. For 6442450944 (0x180000000) the stored halves
    // are low -2147483648 and high 1; widening that low half as a signed int would fill the upper
    // 32 bits with ones and lose the high half.
    auto low = static_cast<std::uint32_t>(store.GetInt(LowKey(key), defaultLow));
    auto high =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(store.GetInt(HighKey(key), defaultHigh)));
    return static_cast<std::int64_t>((high << 32) | low);
}

void PrefsExtensions::SplitLong(std::int64_t value, int& lowBits, int& highBits) {
    lowBits = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) & 0xffffffffu));
    // The signed shift keeps the sign in the high half: -2 splits into low -2 and high -1, and
    // GetLong joins them back to -2.
    highBits = static_cast<int>(value >> 32);
}

void PrefsExtensions::SetDateTime(Store& store, std::string_view key, const DateTime& value) {
    // Stored as text because the packed value is 64 bits wide. A store exception reaches the
    // caller here as well.
    store.SetString(key, std::to_string(value.ToBinary()));
}

DateTime PrefsExtensions::GetDateTime(const Store& store, std::string_view key) {
    std::string text = store.GetString(key);
    std::int64_t packed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    DateTime value;
    // The whole text must be one number: "12x" parses as 12 but stops before the end, and a value
    // outside 64 bits sets the error. TryFromBinary comes last so that it sees only a fully parsed
    // value.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !DateTime::TryFromBinary(packed, value)) {
        return DateTime::MinValue();
    }
    return value;
}

DateTime PrefsExtensions::GetDateTime(const Store& store, std::string_view key,
                                      const DateTime& defaultValue) {
    return store.HasKey(key) ? GetDateTime(store, key) : defaultValue;
}

// Stored with the Float kind, not Vector2, so GetVector2 can read it but GetVector2Array would log
// a kind mismatch and return nothing. The other single-value setters below work the same way.
bool PrefsExtensions::SetVector2(Store& store, std::string_view key, glm::vec2 value) {
    const float floats[] = {value.x, value.y};
    return SetFloatArray(store, key, floats);
}

bool PrefsExtensions::SetVector3(Store& store, std::string_view key, glm::vec3 value) {
    const float floats[] = {value.x, value.y, value.z};
    return SetFloatArray(store, key, floats);
}

bool PrefsExtensions::SetQuaternion(Store& store, std::string_view key, glm::quat value) {
    // This order must match GetQuaternion, which takes w from index 3.
    const float floats[] = {value.x, value.y, value.z, value.w};
    return SetFloatArray(store, key, floats);
}

bool PrefsExtensions::SetColor(Store& store, std::string_view key, glm::vec4 value) {
    const float floats[] = {value.r, value.g, value.b, value.a};
    return SetFloatArray(store, key, floats);
}

glm::vec2 PrefsExtensions::GetVector2(const Store& store, std::string_view key) {
    return FirstFloats(GetFloatArray(store, key), glm::vec2(0.0f));
}

glm::vec2 PrefsExtensions::GetVector2(const Store& store, std::string_view key, glm::vec2 defaultValue) {
    return store.HasKey(key) ? GetVector2(store, key) : defaultValue;
}

glm::vec3 PrefsExtensions::GetVector3(const Store& store, std::string_view key) {
    return FirstFloats(GetFloatArray(store, key), glm::vec3(0.0f));
}

glm::vec3 PrefsExtensions::GetVector3(const Store& store, std::string_view key, glm::vec3 defaultValue) {
    return store.HasKey(key) ? GetVector3(store, key) : defaultValue;
}

glm::quat PrefsExtensions::GetQuaternion(const Store& store, std::string_view key) {
    // FirstFloats is not used here because w is stored last but passed first to the constructor,
    // and because the fallback is the identity, not zeros.
    std::vector<float> floats = GetFloatArray(store, key);
    if (floats.size() < 4) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::quat(floats[3], floats[0], floats[1], floats[2]);
}

glm::quat PrefsExtensions::GetQuaternion(const Store& store, std::string_view key, glm::quat defaultValue) {
    return store.HasKey(key) ? GetQuaternion(store, key) : defaultValue;
}

glm::vec4 PrefsExtensions::GetColor(const Store& store, std::string_view key) {
    return FirstFloats(GetFloatArray(store, key), glm::vec4(0.0f));
}

glm::vec4 PrefsExtensions::GetColor(const Store& store, std::string_view key, glm::vec4 defaultValue) {
    return store.HasKey(key) ? GetColor(store, key) : defaultValue;
}

bool PrefsExtensions::SetIntArray(Store& store, std::string_view key, std::span<const int> array) {
    return SetNumericArray(store, key, array);
}
bool PrefsExtensions::SetFloatArray(Store& store, std::string_view key, std::span<const float> array) {
    return SetNumericArray(store, key, array);
}
bool PrefsExtensions::SetVector2Array(Store& store, std::string_view key, std::span<const glm::vec2> array) {
    return SetNumericArray(store, key, array);
}
bool PrefsExtensions::SetVector3Array(Store& store, std::string_view key, std::span<const glm::vec3> array) {
    return SetNumericArray(store, key, array);
}
bool PrefsExtensions::SetQuaternionArray(Store& store, std::string_view key,
                                         std::span<const glm::quat> array) {
    return SetNumericArray(store, key, array);
}
bool PrefsExtensions::SetColorArray(Store& store, std::string_view key, std::span<const glm::vec4> array) {
    return SetNumericArray(store, key, array);
}

std::vector<int> PrefsExtensions::GetIntArray(const Store& store, std::string_view key) {
    return GetNumericArray<int>(store, key);
}
std::vector<int> PrefsExtensions::GetIntArray(const Store& store, std::string_view key, int defaultValue,
                                              int defaultSize) {
    return GetNumericArray<int>(store, key, defaultValue, defaultSize);
}
std::vector<float> PrefsExtensions::GetFloatArray(const Store& store, std::string_view key) {
    return GetNumericArray<float>(store, key);
}
std::vector<float> PrefsExtensions::GetFloatArray(const Store& store, std::string_view key,
                                                  float defaultValue, int defaultSize) {
    return GetNumericArray<float>(store, key, defaultValue, defaultSize);
}
std::vector<glm::vec2> PrefsExtensions::GetVector2Array(const Store& store, std::string_view key) {
    return GetNumericArray<glm::vec2>(store, key);
}
std::vector<glm::vec2> PrefsExtensions::GetVector2Array(const Store& store, std::string_view key,
                                                        glm::vec2 defaultValue, int defaultSize) {
    return GetNumericArray<glm::vec2>(store, key, defaultValue, defaultSize);
}
std::vector<glm::vec3> PrefsExtensions::GetVector3Array(const Store& store, std::string_view key) {
    return GetNumericArray<glm::vec3>(store, key);
}
std::vector<glm::vec3> PrefsExtensions::GetVector3Array(const Store& store, std::string_view key,
                                                        glm::vec3 defaultValue, int defaultSize) {
    return GetNumericArray<glm::vec3>(store, key, defaultValue, defaultSize);
}
std::vector<glm::quat> PrefsExtensions::GetQuaternionArray(const Store& store, std::string_view key) {
    return GetNumericArray<glm::quat>(store, key);
}
std::vector<glm::quat> PrefsExtensions::GetQuaternionArray(const Store& store, std::string_view key,
                                                           glm::quat defaultValue, int defaultSize) {
    return GetNumericArray<glm::quat>(store, key, defaultValue, defaultSize);
}
std::vector<glm::vec4> PrefsExtensions::GetColorArray(const Store& store, std::string_view key) {
    return GetNumericArray<glm::vec4>(store, key);
}
std::vector<glm::vec4> PrefsExtensions::GetColorArray(const Store& store, std::string_view key,
                                                      glm::vec4 defaultValue, int defaultSize) {
    return GetNumericArray<glm::vec4>(store, key, defaultValue, defaultSize);
}

// Packs eight elements to a byte after a 5-byte header of kind and count: 10 bools take 5 + 2 = 7
// bytes, and element 9 is bit 1 of byte 6. The count is needed because unused bits in the last
// byte look just like false elements.
bool PrefsExtensions::SetBoolArray(Store& store, std::string_view key, const std::vector<bool>& array) {
    std::string block(5 + (array.size() + 7) / 8, '\0');
    block[0] = static_cast<char>(ArrayType::Bool);
    PutUint32(block, 1, static_cast<std::uint32_t>(array.size()));
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (array[i]) {
            // The block starts zeroed, so only true elements have to set a bit.
            block[5 + i / 8] =
                static_cast<char>(static_cast<std::uint8_t>(block[5 + i / 8]) | (1u << (i % 8)));
        }
    }
    return TryWrite([&] { store.SetString(key, platform::Base64::Encode(block)); });
}

std::vector<bool> PrefsExtensions::GetBoolArray(const Store& store, std::string_view key) {
    if (!store.HasKey(key)) {
        return {};
    }
    std::string block;
    if (!TryDecodeStored(store.GetString(key), key, "", block)) {
        return {};
    }
    // Ensures that the kind byte and the 4-byte count can be read; an empty bool array is exactly
    // 5 bytes.
    if (block.size() < 5) {
        platform::Log::Error("PrefsExtensions", "GetBoolArray",
                             "Corrupt preference file for " + std::string(key));
        return {};
    }
    if (static_cast<std::uint8_t>(block[0]) != static_cast<std::uint8_t>(ArrayType::Bool)) {
        platform::Log::Error("PrefsExtensions", "GetBoolArray", std::string(key) + " is not a boolean array");
        return {};
    }
    // Read as signed, so a count with its top bit set turns negative and fails the next test. A
    // 7-byte block has 2 data bytes and therefore accepts counts from 0 to 16.
    auto count = static_cast<std::int32_t>(GetUint32(block, 1));
    // A count beyond the stored bits (or negative) only comes from damaged data; trusting it
    // could ask for gigabytes.
    if (count < 0 || static_cast<std::size_t>(count) > 8 * (block.size() - 5)) {
        platform::Log::Error("PrefsExtensions", "GetBoolArray",
                             "Corrupt preference file for " + std::string(key));
        return {};
    }
    std::vector<bool> array(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < array.size(); ++i) {
        // The shift binds tighter than the &, so this moves the element's bit to position 0 and
        // then masks it.
        array[i] = (static_cast<std::uint8_t>(block[5 + i / 8]) >> (i % 8) & 1u) != 0;
    }
    return array;
}

std::vector<bool> PrefsExtensions::GetBoolArray(const Store& store, std::string_view key, bool defaultValue,
                                                int defaultSize) {
    if (!store.HasKey(key)) {
        return std::vector<bool>(defaultSize > 0 ? static_cast<std::size_t>(defaultSize) : 0u, defaultValue);
    }
    return GetBoolArray(store, key);
}

// Puts a kind byte and one length byte per string into a table, and the texts end to end after it.
// {"ab", "", "c"} gives the table 3, 2, 0, 1 and the text "abc". Lengths count UTF-16 units, not
// bytes.
bool PrefsExtensions::SetStringArray(Store& store, std::string_view key, std::span<const std::string> array) {
    std::string table(1 + array.size(), '\0');
    table[0] = static_cast<char>(ArrayType::String);
    std::string joined;
    for (std::size_t i = 0; i < array.size(); ++i) {
        int length = Utf16Length(array[i]);
        // One byte holds the length, so 255 is the limit. Returning here, before the store is
        // touched, leaves the previous value in place.
        if (length > 255) {
            platform::Log::Error(
                "PrefsExtensions", "SetStringArray",
                "Strings cannot be longer than 255 characters when setting " + std::string(key));
            return false;
        }
        table[1 + i] = static_cast<char>(length);
        joined += array[i];
    }
    // The Base64 alphabet has no "|", so the first one is always the separator and the strings may
    // contain "|" themselves.
    return TryWrite([&] { store.SetString(key, platform::Base64::Encode(table) + "|" + joined); });
}

std::vector<std::string> PrefsExtensions::GetStringArray(const Store& store, std::string_view key) {
    if (!store.HasKey(key)) {
        return {};
    }
    std::string text = store.GetString(key);
    std::size_t bar = text.find('|');
    // Even an empty array has a kind byte to encode, and padded Base64 turns one byte into 4
    // characters, so an earlier bar cannot follow a valid table.
    if (bar == std::string::npos || bar < 4) {
        platform::Log::Error("PrefsExtensions", "GetStringArray",
                             "Corrupt preference file for " + std::string(key));
        return {};
    }
    std::string table;
    if (!TryDecodeStored(std::string_view(text).substr(0, bar), key, "", table)) {
        return {};
    }
    if (table.empty() ||
        static_cast<std::uint8_t>(table[0]) != static_cast<std::uint8_t>(ArrayType::String)) {
        platform::Log::Error("PrefsExtensions", "GetStringArray",
                             std::string(key) + " is not a string array");
        return {};
    }
    std::vector<std::string> array;
    array.reserve(table.size() - 1);
    std::size_t position = bar + 1;
    // Walks the joined text once, with position carrying over from string to string. For the table
    // 3, 2, 0, 1 and the text "abc" it cuts "ab", then "" without entering the inner loop, then
    // "c".
    for (std::size_t i = 1; i < table.size(); ++i) {
        int units = static_cast<std::uint8_t>(table[i]);
        std::size_t start = position;
        // Units must be counted off character by character, since a length of 1 may cover several
        // bytes of UTF-8.
        while (units > 0 && position < text.size()) {
            CharSize size = NextChar(text, position);
            if (size.units > units) {
                break;  // the length would split a character in two
            }
            position += size.bytes;
            units -= size.units;
        }
        // Units left over mean that the text ran out or a length fell inside a surrogate pair.
        // Strings already cut are dropped too, so the caller gets the full array or none of it.
        if (units > 0) {
            platform::Log::Error("PrefsExtensions", "GetStringArray",
                                 "Corrupt preference file for " + std::string(key));
            return {};
        }
        array.emplace_back(text.substr(start, position - start));
    }
    return array;
}

std::vector<std::string> PrefsExtensions::GetStringArray(const Store& store, std::string_view key,
                                                         std::string_view defaultValue, int defaultSize) {
    if (!store.HasKey(key)) {
        return std::vector<std::string>(defaultSize > 0 ? static_cast<std::size_t>(defaultSize) : 0u,
                                        std::string(defaultValue));
    }
    return GetStringArray(store, key);
}

void PrefsExtensions::ShowArrayType(const Store& store, std::string_view key) {
    std::string text = store.GetString(key);
    // A string array keeps its Base64 part before the "|".
    std::string_view encoded = std::string_view(text).substr(0, text.find('|'));
    std::string block;
    if (!TryDecodeStored(encoded, key, "[PrefsExtensions] ", block) || block.empty()) {
        return;
    }
    // Only the kind byte is examined, not the length or the elements, so an array that its getter
    // would reject can still be named here.
    platform::Log::Info(
        "PrefsExtensions", "ShowArrayType",
        std::string(key) + " is a " + ArrayTypeName(static_cast<std::uint8_t>(block[0])) + " array");
}

}  // namespace app
