/*
 * Checks the rule for dotted version texts on two levels: IsValid is asked directly, then
 * RemoteConfigsAsset::TryLoad runs on small JSON texts that carry a minimum app version. A value
 * that breaks the rule costs an error in the log, not the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/remote_configs/RemoteConfigsAsset.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "app/remote_configs/VersionStringAttribute.h"

namespace Quenby::RemoteConfigs {
namespace {

using platform::LogLevel;

TEST(VersionStringAttribute, AcceptsTwoToFourDottedNumbers) {
    const struct {
        const char* text;
        // Leading zeros pass ("01.2"), but signs, spaces, empty parts and an eleven-digit part do
        // not.
        bool valid;
    } cases[] = {
        {"1.0", true},   {"1.2.3", true}, {"2.0.0.1", true},    {"0.10", true},
        {"01.2", true},  {"", false},     {"1", false},         {"1.", false},
        {".1", false},   {"1..2", false}, {"1.2.3.4.5", false}, {"1.2-beta", false},
        {" 1.2", false}, {"1.-2", false}, {"v1.0", false},      {"99999999999.0", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VersionStringAttribute::IsValid(c.text), c.valid) << "'" << c.text << "'";
    }
}

TEST(VersionStringAttribute, ShippedMinimumThatIsNoVersionIsReportedAndKept) {
    // The recorder has to exist before TryLoad runs, since the counts below are of errors logged
    // during the load.
    remote_configs_testing::LogRecorder log;
    RemoteConfigsAsset asset;

    ASSERT_TRUE(RemoteConfigsAsset::TryLoad(
        R"({"storages": [{"id": "ui", "default": {"_stringElements": [
                {"_key": "rc_min_app_version", "_value": "1.2-beta"},
                {"_key": "ui_other", "_value": "not a version"}]}}]})",
        "configs/remote_configs.json", {}, asset));

    EXPECT_EQ(asset.Consumers[0].Default.GetString("rc_min_app_version", ""), "1.2-beta");
    // One error for two texts that are no versions: "ui_other" holds free text and is not checked.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, std::string("configs/remote_configs.json: "
                                                              "'rc_min_app_version' = '1.2-beta': ") +
                                                      std::string(VersionStringAttribute::ErrorMessage)));

    // Without clearing, the error from the first load would still be counted after the second.
    log.Clear();
    ASSERT_TRUE(RemoteConfigsAsset::TryLoad(
        R"({"storages": [{"id": "ui", "default": {"_stringElements": [
                {"_key": "rc_min_app_version", "_value": "0.1.0"}]}}]})",
        "configs/remote_configs.json", {}, asset));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
