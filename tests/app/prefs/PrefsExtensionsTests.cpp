#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/prefs/PrefsExtensions.h"
#include "app/support/LogCapture.h"
#include "app/support/ScopedTimeZone.h"
#include "platform/store/Base64.h"
#include "platform/store/InMemorySettingsStore.h"

namespace app {
namespace {

// A store whose writes fail, like a store that lost its file.
class FailingStore final : public platform::ISettingsStore {
public:
    int GetInt(std::string_view, int defaultValue) const override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view, std::string_view defaultValue) const override {
        return std::string(defaultValue);
    }
    void SetInt(std::string_view, int) override { throw std::runtime_error("disk full"); }
    void SetFloat(std::string_view, float) override { throw std::runtime_error("disk full"); }
    void SetString(std::string_view, std::string_view) override { throw std::runtime_error("disk full"); }
    bool HasKey(std::string_view) const override { return false; }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    void Save() override {}
};

class PrefsExtensionsTest : public ::testing::Test {
protected:
    std::string Block(std::string_view key) const {
        std::string block;
        EXPECT_TRUE(platform::Base64::TryDecode(_store.GetString(key), block));
        return block;
    }

    platform::InMemorySettingsStore _store;
    tests::LogCapture _log;
};

TEST_F(PrefsExtensionsTest, ArraysAreStoredInTheFixedForm) {
    const int ints[] = {1, -1};
    const float floats[] = {1.0f};
    const std::vector<bool> bools{true, false, true};
    const std::vector<std::string> strings{"ab", "", "xyz"};

    EXPECT_TRUE(PrefsExtensions::SetIntArray(_store, "ints", ints));
    EXPECT_TRUE(PrefsExtensions::SetFloatArray(_store, "floats", floats));
    EXPECT_TRUE(PrefsExtensions::SetFloatArray(_store, "empty", std::span<const float>()));
    EXPECT_TRUE(PrefsExtensions::SetBoolArray(_store, "bools", bools));
    EXPECT_TRUE(PrefsExtensions::SetStringArray(_store, "strings", strings));

    EXPECT_EQ(_store.GetString("ints"), "AQEAAAD/////");
    EXPECT_EQ(_store.GetString("floats"), "AAAAgD8=");
    EXPECT_EQ(_store.GetString("empty"), "AA==");
    EXPECT_EQ(_store.GetString("bools"), "AgMAAAAF");
    EXPECT_EQ(_store.GetString("strings"), "AwIAAw==|abxyz");
    EXPECT_EQ(PrefsExtensions::GetIntArray(_store, "ints"), (std::vector<int>{1, -1}));
    EXPECT_EQ(PrefsExtensions::GetFloatArray(_store, "floats"), (std::vector<float>{1.0f}));
    EXPECT_TRUE(PrefsExtensions::GetFloatArray(_store, "empty").empty());
    EXPECT_EQ(PrefsExtensions::GetBoolArray(_store, "bools"), bools);
    EXPECT_EQ(PrefsExtensions::GetStringArray(_store, "strings"), strings);
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(PrefsExtensionsTest, Bools) {
    EXPECT_TRUE(PrefsExtensions::SetBool(_store, "on", true));
    _store.SetInt("five", 5);

    EXPECT_EQ(_store.GetInt("on"), 1);
    EXPECT_TRUE(PrefsExtensions::GetBool(_store, "five"));
    EXPECT_FALSE(PrefsExtensions::GetBool(_store, "missing"));
    EXPECT_TRUE(PrefsExtensions::GetBool(_store, "missing", true));
    EXPECT_TRUE(PrefsExtensions::SetBool(_store, "on", false));
    EXPECT_FALSE(PrefsExtensions::GetBool(_store, "on", true));
}

TEST_F(PrefsExtensionsTest, LongsAreTwoIndependentHalves) {
    struct Case {
        std::int64_t value;
        int low;
        int high;
    };
    const Case cases[] = {
        {-2, -2, -1},  // low half 0xfffffffe, high half all ones
        {-1, -1, -1},
        {std::int64_t{1} << 32, 0, 1},
        {0xffffffffLL, -1, 0},
        {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<int>::min()},
        {std::numeric_limits<std::int64_t>::max(), -1, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        PrefsExtensions::SetLong(_store, "long", c.value);
        int low = 0;
        int high = 0;
        PrefsExtensions::SplitLong(c.value, low, high);

        EXPECT_EQ(_store.GetInt("long_lowBits"), c.low) << c.value;
        EXPECT_EQ(_store.GetInt("long_highBits"), c.high) << c.value;
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        EXPECT_EQ(PrefsExtensions::GetLong(_store, "long"), c.value);
    }
}

TEST_F(PrefsExtensionsTest, MissingLongHalfReadsAsTheDefaultsHalf) {
    _store.SetInt("only_lowBits", 7);
    _store.SetInt("only-high_highBits", 1);

    EXPECT_EQ(PrefsExtensions::GetLong(_store, "only", std::int64_t{1} << 32), (std::int64_t{1} << 32) + 7);
    EXPECT_EQ(PrefsExtensions::GetLong(_store, "only"), 7);
    EXPECT_EQ(PrefsExtensions::GetLong(_store, "only-high", 5), (std::int64_t{1} << 32) + 5);
    EXPECT_EQ(PrefsExtensions::GetLong(_store, "missing", -9), -9);
}

TEST_F(PrefsExtensionsTest, DateTimesAreThePackedDecimal) {
    tests::ScopedTimeZone zone("UTC-3");
    DateTime utc = DateTime::FromParts(2024, 3, 5, 7, 8, 9, 0, DateTimeKind::Utc);
    DateTime local = DateTime::FromParts(2024, 3, 5, 10, 0, 0, 0, DateTimeKind::Local);

    PrefsExtensions::SetDateTime(_store, "utc", utc);
    PrefsExtensions::SetDateTime(_store, "local", local);

    EXPECT_EQ(_store.GetString("utc"), "5250138211317387904");
    EXPECT_EQ(_store.GetString("local"), "-8584919848854775808");
    DateTime readLocal = PrefsExtensions::GetDateTime(_store, "local");
    EXPECT_EQ(readLocal, local);
    EXPECT_EQ(readLocal.Kind(), DateTimeKind::Local);
    EXPECT_EQ(PrefsExtensions::GetDateTime(_store, "utc").Kind(), DateTimeKind::Utc);
}

TEST_F(PrefsExtensionsTest, MalformedDateTimeIsTheMinimumEvenWithADefault) {
    DateTime fallback = DateTime::FromParts(2020, 1, 1);
    const char* texts[] = {"abc", "", "12x", " 12", "99999999999999999999", "3155378976000000000"};
    for (const char* text : texts) {
        _store.SetString("bad", text);
        EXPECT_EQ(PrefsExtensions::GetDateTime(_store, "bad", fallback), DateTime::MinValue()) << text;
    }
    EXPECT_EQ(PrefsExtensions::GetDateTime(_store, "missing", fallback), fallback);
    EXPECT_EQ(PrefsExtensions::GetDateTime(_store, "missing"), DateTime::MinValue());
}

TEST_F(PrefsExtensionsTest, VectorsQuaternionsAndColorsAreFloatArrays) {
    PrefsExtensions::SetVector2(_store, "v2", {1.0f, 2.0f});
    PrefsExtensions::SetVector3(_store, "v3", {1.0f, 2.0f, 3.0f});
    PrefsExtensions::SetQuaternion(_store, "q", glm::quat(4.0f, 1.0f, 2.0f, 3.0f));  // w first
    PrefsExtensions::SetColor(_store, "c", {0.1f, 0.2f, 0.3f, 0.4f});

    EXPECT_EQ(PrefsExtensions::GetFloatArray(_store, "q"), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(PrefsExtensions::GetVector2(_store, "v2"), glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(PrefsExtensions::GetVector3(_store, "v3"), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(PrefsExtensions::GetQuaternion(_store, "q"), glm::quat(4.0f, 1.0f, 2.0f, 3.0f));
    EXPECT_EQ(PrefsExtensions::GetColor(_store, "c"), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(static_cast<std::uint8_t>(Block("v3")[0]), 0u);
}

TEST_F(PrefsExtensionsTest, TooFewFloatsGiveTheZeroValueAndDefaultsOnlyAnswerMissingKeys) {
    PrefsExtensions::SetVector2(_store, "two", {5.0f, 6.0f});

    EXPECT_EQ(PrefsExtensions::GetQuaternion(_store, "two"), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(PrefsExtensions::GetColor(_store, "two"), glm::vec4(0.0f));
    EXPECT_EQ(PrefsExtensions::GetVector3(_store, "two"), glm::vec3(0.0f));
    EXPECT_EQ(PrefsExtensions::GetVector3(_store, "two", glm::vec3(9.0f)), glm::vec3(0.0f));
    EXPECT_EQ(PrefsExtensions::GetVector3(_store, "missing", glm::vec3(9.0f)), glm::vec3(9.0f));
    EXPECT_EQ(PrefsExtensions::GetQuaternion(_store, "missing"), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(PrefsExtensions::GetColor(_store, "missing", glm::vec4(1.0f)), glm::vec4(1.0f));
    EXPECT_EQ(PrefsExtensions::GetVector2(_store, "missing", glm::vec2(3.0f)), glm::vec2(3.0f));
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(PrefsExtensionsTest, TypedArraysRoundTrip) {
    const glm::vec2 v2[] = {{1, 2}, {3, 4}};
    const glm::vec3 v3[] = {{1, 2, 3}};
    const glm::quat q[] = {glm::quat(1, 0, 0, 0), glm::quat(0.5f, 0.5f, 0.5f, 0.5f)};
    const glm::vec4 c[] = {{1, 0, 0, 1}};

    PrefsExtensions::SetVector2Array(_store, "v2", v2);
    PrefsExtensions::SetVector3Array(_store, "v3", v3);
    PrefsExtensions::SetQuaternionArray(_store, "q", q);
    PrefsExtensions::SetColorArray(_store, "c", c);

    EXPECT_EQ(PrefsExtensions::GetVector2Array(_store, "v2"),
              std::vector<glm::vec2>(std::begin(v2), std::end(v2)));
    EXPECT_EQ(PrefsExtensions::GetVector3Array(_store, "v3"),
              std::vector<glm::vec3>(std::begin(v3), std::end(v3)));
    EXPECT_EQ(PrefsExtensions::GetQuaternionArray(_store, "q"),
              std::vector<glm::quat>(std::begin(q), std::end(q)));
    EXPECT_EQ(PrefsExtensions::GetColorArray(_store, "c"),
              std::vector<glm::vec4>(std::begin(c), std::end(c)));
    EXPECT_EQ(Block("v2").size(), 1u + 4 * 2 * 2);
    struct Marker {
        const char* key;
        std::uint8_t type;
    };
    for (const Marker& marker : {Marker{"v2", 4}, Marker{"v3", 5}, Marker{"q", 6}, Marker{"c", 7}}) {
        EXPECT_EQ(static_cast<std::uint8_t>(Block(marker.key)[0]), marker.type) << marker.key;
    }
}

TEST_F(PrefsExtensionsTest, RejectedArraysLogWhyAndReadEmpty) {
    const float three[] = {1.0f, 2.0f, 3.0f};
    PrefsExtensions::SetFloatArray(_store, "floats", three);
    _store.SetInt("number", 3);
    struct Case {
        const char* name;
        std::size_t size;
        std::string expected;
    };
    const Case cases[] = {
        {"int array of floats", PrefsExtensions::GetIntArray(_store, "floats").size(),
         "PrefsExtensions->GetNumericArray: [PrefsExtensions] floats is not a Int32 array"},
        {"vector2 array of 3 floats", PrefsExtensions::GetVector2Array(_store, "floats").size(),
         "PrefsExtensions->GetNumericArray: [PrefsExtensions] Corrupt preference file for floats"},
        {"array under an int key", PrefsExtensions::GetFloatArray(_store, "number").size(),
         "PrefsExtensions->GetNumericArray: [PrefsExtensions] Corrupt preference file for number"},
        {"bool array of floats", PrefsExtensions::GetBoolArray(_store, "floats").size(),
         "PrefsExtensions->GetBoolArray: floats is not a boolean array"},
    };
    auto errors = _log.Errors();
    ASSERT_EQ(errors.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].size, 0u) << cases[i].name;
        EXPECT_EQ(errors[i], cases[i].expected) << cases[i].name;
    }
    EXPECT_EQ(PrefsExtensions::GetFloatArray(_store, "floats").size(), 3u);
}

TEST_F(PrefsExtensionsTest, TextThatIsNotBase64IsACorruptValueNotAFailure) {
    const char* bad = "not base64!";
    for (const char* key : {"ints", "bools", "vectors"}) {
        _store.SetString(key, bad);
    }
    _store.SetString("strings", "####|abc");

    EXPECT_TRUE(PrefsExtensions::GetIntArray(_store, "ints").empty());
    EXPECT_TRUE(PrefsExtensions::GetIntArray(_store, "ints", 4, 3).empty());
    EXPECT_TRUE(PrefsExtensions::GetBoolArray(_store, "bools").empty());
    EXPECT_EQ(PrefsExtensions::GetVector2(_store, "vectors"), glm::vec2(0.0f));
    EXPECT_TRUE(PrefsExtensions::GetStringArray(_store, "strings").empty());

    auto errors = _log.Errors();
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0],
              "PrefsExtensions->TryDecodeStored: [PrefsExtensions] Corrupt preference file for ints");
    EXPECT_EQ(errors[2], "PrefsExtensions->TryDecodeStored: Corrupt preference file for bools");
    EXPECT_EQ(errors[4], "PrefsExtensions->TryDecodeStored: Corrupt preference file for strings");
    EXPECT_EQ(_store.GetString("ints"), bad);
}

TEST_F(PrefsExtensionsTest, BoolArrayBlocks) {
    std::vector<bool> nine(9, false);
    nine[8] = true;

    PrefsExtensions::SetBoolArray(_store, "nine", nine);
    PrefsExtensions::SetBoolArray(_store, "none", {});

    std::string block = Block("nine");
    EXPECT_EQ(block.size(), 7u);
    EXPECT_EQ(static_cast<std::uint8_t>(block[6]), 1u);
    EXPECT_EQ(PrefsExtensions::GetBoolArray(_store, "nine"), nine);
    EXPECT_TRUE(PrefsExtensions::GetBoolArray(_store, "none").empty());
}

TEST_F(PrefsExtensionsTest, DamagedBoolArraysAreCorrupt) {
    struct Case {
        std::string block;
        const char* error;
    };
    const Case cases[] = {
        {std::string("\x02\x01\x00\x00", 4), "PrefsExtensions->GetBoolArray: Corrupt preference file for k"},
        {std::string("\x02\x09\x00\x00\x00\xff", 6),
         "PrefsExtensions->GetBoolArray: Corrupt preference file for k"},  // 9 bits in one byte
        {std::string("\x02\xff\xff\xff\xff\xff", 6),
         "PrefsExtensions->GetBoolArray: Corrupt preference file for k"},  // negative count
        {std::string("\x03\x01\x00\x00\x00\x01", 6),
         "PrefsExtensions->GetBoolArray: k is not a boolean array"},
    };
    for (const auto& c : cases) {
        _log.Clear();
        _store.SetString("k", platform::Base64::Encode(c.block));

        EXPECT_TRUE(PrefsExtensions::GetBoolArray(_store, "k").empty());
        ASSERT_EQ(_log.Errors().size(), 1u);
        EXPECT_EQ(_log.Errors()[0], c.error);
    }
}

TEST_F(PrefsExtensionsTest, StringArrayLimitsCountUtf16Units) {
    const std::vector<std::string> none;
    const std::vector<std::string> longest{std::string(255, 'a')};
    const std::vector<std::string> tooLong{std::string(256, 'a')};
    std::string emojis;
    for (int i = 0; i < 128; ++i) {
        emojis += "\xF0\x9F\x98\x80";  // one emoji is two UTF-16 units
    }
    const std::vector<std::string> unicode{"\xC3\xA9t\xC3\xA9", "\xF0\x9F\x98\x80!"};

    EXPECT_TRUE(PrefsExtensions::SetStringArray(_store, "none", none));
    EXPECT_TRUE(PrefsExtensions::SetStringArray(_store, "longest", longest));
    EXPECT_FALSE(PrefsExtensions::SetStringArray(_store, "tooLong", tooLong));
    EXPECT_FALSE(PrefsExtensions::SetStringArray(_store, "emojis", std::vector<std::string>{emojis}));
    EXPECT_TRUE(PrefsExtensions::SetStringArray(_store, "unicode", unicode));

    EXPECT_EQ(_store.GetString("none"), "Aw==|");
    EXPECT_TRUE(PrefsExtensions::GetStringArray(_store, "none").empty());
    EXPECT_EQ(PrefsExtensions::GetStringArray(_store, "longest"), longest);
    EXPECT_FALSE(_store.HasKey("tooLong"));
    EXPECT_FALSE(_store.HasKey("emojis"));
    EXPECT_EQ(_store.GetString("unicode").substr(0, 8), "AwMD|\xC3\xA9t");
    EXPECT_EQ(PrefsExtensions::GetStringArray(_store, "unicode"), unicode);
    EXPECT_EQ(_log.Errors(), (std::vector<std::string>{"PrefsExtensions->SetStringArray: Strings cannot be "
                                                       "longer than 255 characters when setting tooLong",
                                                       "PrefsExtensions->SetStringArray: Strings cannot be "
                                                       "longer than 255 characters when setting emojis"}));
}

TEST_F(PrefsExtensionsTest, DamagedStringArraysAreCorrupt) {
    struct Case {
        const char* stored;
        const char* error;
    };
    const Case cases[] = {
        {"AwIAAw==abxyz", "PrefsExtensions->GetStringArray: Corrupt preference file for k"},  // no "|"
        {"Aw=|ab", "PrefsExtensions->GetStringArray: Corrupt preference file for k"},         // "|" too early
        {"AwIAAw==|abxy",
         "PrefsExtensions->GetStringArray: Corrupt preference file for k"},  // lengths run past the text
        {"AwE=|\xF0\x9F\x98\x80",
         "PrefsExtensions->GetStringArray: Corrupt preference file for k"},  // one unit would split the emoji
        {"AQIAAw==|abxyz", "PrefsExtensions->GetStringArray: k is not a string array"},
    };
    for (const auto& c : cases) {
        _log.Clear();
        _store.SetString("k", c.stored);

        EXPECT_TRUE(PrefsExtensions::GetStringArray(_store, "k").empty()) << c.stored;
        ASSERT_EQ(_log.Errors().size(), 1u) << c.stored;
        EXPECT_EQ(_log.Errors()[0], c.error) << c.stored;
    }
    _store.SetString("extra", "AwE=|abc");
    EXPECT_EQ(PrefsExtensions::GetStringArray(_store, "extra"), std::vector<std::string>{"a"});
}

TEST_F(PrefsExtensionsTest, DefaultFilledArraysOnlyForMissingKeys) {
    const int stored[] = {1};
    PrefsExtensions::SetIntArray(_store, "stored", stored);

    EXPECT_EQ(PrefsExtensions::GetIntArray(_store, "missing", 4, 3), (std::vector<int>{4, 4, 4}));
    EXPECT_TRUE(PrefsExtensions::GetIntArray(_store, "missing", 4, 0).empty());
    EXPECT_TRUE(PrefsExtensions::GetFloatArray(_store, "missing", 1.0f, -2).empty());
    EXPECT_EQ(PrefsExtensions::GetIntArray(_store, "stored", 4, 3), (std::vector<int>{1}));
    EXPECT_EQ(PrefsExtensions::GetBoolArray(_store, "missing", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(PrefsExtensions::GetStringArray(_store, "missing", "x", 2),
              (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(PrefsExtensions::GetVector2Array(_store, "missing", glm::vec2(1.0f), 1),
              std::vector<glm::vec2>{glm::vec2(1.0f)});
    EXPECT_EQ(PrefsExtensions::GetVector3Array(_store, "missing", glm::vec3(1.0f), 1).size(), 1u);
    EXPECT_EQ(PrefsExtensions::GetQuaternionArray(_store, "missing", glm::quat(1, 0, 0, 0), 2).size(), 2u);
    EXPECT_EQ(PrefsExtensions::GetColorArray(_store, "missing", glm::vec4(1.0f), 0).size(), 0u);
}

TEST_F(PrefsExtensionsTest, ShowArrayTypeNamesTheStoredKind) {
    const float floats[] = {1.0f};
    PrefsExtensions::SetFloatArray(_store, "floats", floats);
    PrefsExtensions::SetStringArray(_store, "strings", std::vector<std::string>{"a"});
    _store.SetString("unknown", platform::Base64::Encode("\x09"));

    PrefsExtensions::ShowArrayType(_store, "floats");
    PrefsExtensions::ShowArrayType(_store, "strings");
    PrefsExtensions::ShowArrayType(_store, "unknown");
    PrefsExtensions::ShowArrayType(_store, "missing");

    EXPECT_EQ(_log.At(platform::LogLevel::Info),
              (std::vector<std::string>{"PrefsExtensions->ShowArrayType: floats is a Float array",
                                        "PrefsExtensions->ShowArrayType: strings is a String array",
                                        "PrefsExtensions->ShowArrayType: unknown is a 9 array"}));
}

TEST_F(PrefsExtensionsTest, SettersReportAStoreThatFails) {
    FailingStore failing;
    const int ints[] = {1};

    EXPECT_FALSE(PrefsExtensions::SetBool(failing, "b", true));
    EXPECT_FALSE(PrefsExtensions::SetIntArray(failing, "i", ints));
    EXPECT_FALSE(PrefsExtensions::SetBoolArray(failing, "bools", {true}));
    EXPECT_FALSE(PrefsExtensions::SetStringArray(failing, "s", std::vector<std::string>{"a"}));
    EXPECT_FALSE(PrefsExtensions::SetVector2(failing, "v", glm::vec2(1.0f)));
}

}  // namespace
}  // namespace app
