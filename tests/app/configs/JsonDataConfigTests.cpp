/*
 * Checks how JSON-backed config objects load from text, report bad text and produce a trimmed
 * developer view. Two small subclasses supply the fields: WriteFields copies members into a JSON
 * object and ReadFields pulls them back by key, while the inherited FromJson drives the read. The
 * fixture owns a log capture, so a test can assert what was logged as well as what was loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/configs/BaseJsonDataConfig.h"
#include "app/configs/BaseJsonDataField.h"
#include "app/configs/DevJsonData.h"
#include "app/support/LogCapture.h"
#include "support/DeepJson.h"

namespace app {
namespace {

class PointConfig final : public BaseJsonDataConfig {
public:
    PointConfig() = default;
    explicit PointConfig(DevJsonData devJsonData) : BaseJsonDataConfig(std::move(devJsonData)) {}

    int x = 1;
    int y = 2;

    void WriteFields(nlohmann::json& out) const override {
        out["x"] = x;
        out["y"] = y;
    }

protected:
    void ReadFields(const nlohmann::json& in) override {
        ReadField(in, "x", x);
        ReadField(in, "y", y);
    }
};

class RewardField final : public BaseJsonDataField {
public:
    std::string id = "soft";
    float amount = 10.0f;

    void WriteFields(nlohmann::json& out) const override {
        out["id"] = id;
        out["amount"] = amount;
    }

protected:
    void ReadFields(const nlohmann::json& in) override {
        ReadField(in, "id", id);
        ReadField(in, "amount", amount);
    }
};

class JsonDataConfigTest : public ::testing::Test {
protected:
    tests::LogCapture _log;
};

TEST_F(JsonDataConfigTest, FromJsonOverwritesOnlyTheNamedFields) {
    PointConfig config;

    config.FromJson(R"({"x":5})");

    EXPECT_EQ(config.x, 5);
    EXPECT_EQ(config.y, 2);
    EXPECT_TRUE(_log.Empty());
}

TEST_F(JsonDataConfigTest, EmptyTextChangesNothing) {
    RewardField field;

    field.FromJson("");

    EXPECT_EQ(field.id, "soft");
    EXPECT_TRUE(_log.Empty());
}

TEST_F(JsonDataConfigTest, MalformedTextLogsTwiceAndChangesNothing) {
    struct Case {
        std::string text;
    };
    // In order: an object cut short, a root that is not an object, a wrong type in one field, deep
    // nesting inside a field and deep nesting at the root. The third case matters most: ReadFields
    // takes x before y, so x could already be 7 when y fails, yet x must still be 1 afterwards. A
    // load is all or nothing.
    const Case cases[] = {{R"({"x":5,)"},
                          {"[1]"},
                          {R"({"x":7,"y":"two"})"},
                          {R"({"x":7,"y":)" + testing_support::DeepJsonArray(100000) + "}"},
                          {testing_support::DeepJsonObject(100000)}};
    for (const auto& c : cases) {
        PointConfig config;
        // The capture lives as long as the test, so without this the second case would count two
        // errors.
        _log.Clear();

        config.FromJson(c.text);

        EXPECT_EQ(config.x, 1) << c.text.substr(0, 40);
        EXPECT_EQ(config.y, 2) << c.text.substr(0, 40);
        auto errors = _log.Errors();
        ASSERT_EQ(errors.size(), 1u) << c.text.substr(0, 40);
        // rfind with start position 0 can only match at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ(errors[0].rfind("PointConfig->FromJson: [", 0), 0u) << errors[0];
        EXPECT_TRUE(_log.At(platform::LogLevel::Exception).empty())
            << c.text.substr(0, 40) << ": the failure is logged once";
    }
}

TEST_F(JsonDataConfigTest, IgnoreRemoteConfigUsesTheBuildFlag) {
    PointConfig ignoring(DevJsonData("", true, false));
    PointConfig editorOnly(DevJsonData("", false, true));
    RewardField plain;

    EXPECT_TRUE(ignoring.IsIgnoreRemoteConfig());
    EXPECT_FALSE(editorOnly.IsIgnoreRemoteConfig());
    EXPECT_FALSE(plain.IsIgnoreRemoteConfig());
}

TEST_F(JsonDataConfigTest, DevJsonViewLeavesOutTheExcludedFields) {
    DevJsonData data("stale", false, false);
    PointConfig config;
    const std::vector<std::string> exclude{"y"};

    data.ToJson(&config, false, exclude);
    // The old text "stale" is replaced, not appended to. Cutting y leaves the comma that stood
    // before it.
    EXPECT_EQ(data.DevJson(), R"({"x":1,})");

    // The cast gives the null pointer a concrete config type. A null config yields empty text
    // instead of keeping the previous view.
    data.ToJson(static_cast<const PointConfig*>(nullptr), false, exclude);
    EXPECT_EQ(data.DevJson(), "");
}

TEST_F(JsonDataConfigTest, DevJsonDataReadsItsAssetKeys) {
    auto data =
        nlohmann::json::parse(R"({"_devJson":"{}","_ignoreRemoteConfigInBuild":true})").get<DevJsonData>();

    EXPECT_EQ(data.DevJson(), "{}");
    EXPECT_TRUE(data.IsIgnoreRemoteConfig());
}

}  // namespace
}  // namespace app
