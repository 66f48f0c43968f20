#include "platform/sdk/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/FrameStepper.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// A missing file gives an empty list, while a line that is not valid JSON throws and fails the
// test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class SdkStandInTest : public ::testing::Test {
protected:
    SdkStandInOptions Options() {
        SdkStandInOptions options;
        options.folder = _folder.Path();
        options.keepLines = 10;
        return options;
    }

    testing_support::FrameStepper _stepper;
    testing_support::TempFolder _folder;
};

TEST_F(SdkStandInTest, RefusesCallsUntilStartedThenWritesOneLinePerCall) {
    CloudAnalyticsSdk sdk(_stepper.Loop(), Options());
    EXPECT_FALSE(sdk.LogEvent("early"));

    sdk.Start();
    // Start alone is not enough; the SDK accepts calls once a frame has run.
    _stepper.Step();
    const CloudAnalyticsSdk::Parameter parameters[] = {{"level", std::int64_t{3}},
                                                       {"where", std::string_view("menu")}};
    ASSERT_TRUE(sdk.LogEvent("level_start", parameters));

    auto lines = ReadLines(sdk.FilePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["sdk"], "cloud");
    EXPECT_EQ(lines[0]["type"], "event");
    EXPECT_EQ(lines[0]["name"], "level_start");
    EXPECT_EQ(lines[0]["params"]["level"], 3);
    EXPECT_EQ(lines[0]["params"]["where"], "menu");
    // The early call is counted as refused and has left no line, as the single line above shows.
    EXPECT_EQ(sdk.RefusedCount(), 1u);
    EXPECT_EQ(sdk.FilePath().filename(), "analytics_cloud.jsonl");
}

TEST_F(SdkStandInTest, StartReportsAfterItsDelayOrFails) {
    struct Case {
        double delay;
        bool fail;
        int framesBeforeReport;
    };
    // Frames last 1/60 s, so a delay of 0.5 s takes 30 of them. Without a delay the report still
    // waits for the next frame, so it never comes from inside the first Start.
    const Case cases[] = {{0.0, false, 1}, {0.5, false, 30}, {0.0, true, 1}};
    for (const Case& c : cases) {
        // Each row gets its own loop, so nothing scheduled by an earlier SDK can run here.
        testing_support::FrameStepper stepper;
        SdkStandInOptions options;
        options.startDelaySeconds = c.delay;
        options.failStart = c.fail;
        SocialSdk sdk(stepper.Loop(), options);
        std::vector<bool> reports;
        sdk.Start([&](bool ok) { reports.push_back(ok); });
        int frames = 0;
        // Stops at 100 frames, well above the longest expected 30, so a missing report fails the
        // count below instead of looping forever.
        while (reports.empty() && frames < 100) {
            stepper.Step(1, 1.0 / 60.0);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeReport) << c.delay;
        EXPECT_EQ(reports, std::vector<bool>{!c.fail});
        EXPECT_EQ(sdk.IsStarted(), !c.fail);
        // A later Start reports at once with the same outcome.
        sdk.Start([&](bool ok) { reports.push_back(ok); });
        EXPECT_EQ(reports.size(), 2u);
    }
}

TEST_F(SdkStandInTest, RequestedFailuresRefuseCallsAndWriteNothing) {
    AttributionSdk sdk(_stepper.Loop(), Options());
    sdk.Start();
    _stepper.Step();

    // The count is used up by a and b, so c goes through. The switch set further down has no count
    // and refuses d.
    sdk.FailNextSends(2);
    EXPECT_FALSE(sdk.SendEvent("a", {}));
    EXPECT_FALSE(sdk.SendEvent("b", {}));
    EXPECT_TRUE(sdk.SendEvent("c", {}));
    sdk.SetFailAllSends(true);
    EXPECT_FALSE(sdk.SendEvent("d", {}));

    auto lines = ReadLines(sdk.FilePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "c");
    // Refused calls use up no sequence number, so c, the third attempt, is number 1.
    EXPECT_EQ(lines[0]["seq"], 1);
}

TEST_F(SdkStandInTest, FileIsRotatedAtTheSizeCap) {
    SdkStandInOptions options = Options();
    // Small enough that ten calls overflow it and force a rotation.
    options.maxFileBytes = 400;
    ShortVideoSdk sdk(_stepper.Loop(), options);
    sdk.Start();
    _stepper.Step();
    const ShortVideoSdk::Property properties[] = {{"revenue", 0.01}, {"placement", std::string_view("shop")}};
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(sdk.TrackAdRevenue(properties, ""));
    }

    auto current = ReadLines(sdk.FilePath());
    std::filesystem::path older = sdk.FilePath();
    // Appends to the file name itself, giving the old file's name plus .1 in the same folder.
    older += ".1";
    auto rotated = ReadLines(older);
    EXPECT_LE(std::filesystem::file_size(sdk.FilePath()), 400u);
    EXPECT_FALSE(current.empty());
    EXPECT_FALSE(rotated.empty());
    // The newest line is the tenth call, in the current file.
    EXPECT_EQ(current.back()["seq"], 10);
    // Rotation keeps the order: the last line moved away is older than the first line of the
    // current file.
    EXPECT_LT(rotated.back()["seq"].get<int>(), current.front()["seq"].get<int>());
}

TEST_F(SdkStandInTest, PurchaseTokensNeverReachTheFileInTheClear) {
    AttributionSdk sdk(_stepper.Loop(), Options());
    sdk.Start();
    _stepper.Step();
    const AttributionSdk::TextParameter parameters[] = {
        {AttributionSdk::TransactionIdParameter, "token-abc-123"},
        {AttributionSdk::ContentIdParameter, "gems"}};
    sdk.SendEvent(AttributionSdk::PurchaseEventName, parameters);

    std::ifstream file(sdk.FilePath());
    // Reads the raw text rather than parsed fields, so the token would be found wherever it stood.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("token-abc-123"), std::string::npos);
    // Proves that the purchase was written, so the missing token is not due to an empty file.
    EXPECT_NE(text.find("\"transaction_id\":\"redacted\""), std::string::npos);
}

TEST_F(SdkStandInTest, ConversionDataArrivesAfterTheStart) {
    AttributionSdk sdk(_stepper.Loop(), Options());
    std::vector<std::string> received;
    sdk.ConversionDataReceived.Subscribe([&](bool ok, const std::string& json) {
        EXPECT_TRUE(ok);
        received.push_back(json);
    });
    sdk.SetConversionData(R"({"is_first_launch":true,"status":"Organic"})");
    // Data set before the start is held back, and the subscriber gets it once the start has gone
    // through.
    EXPECT_TRUE(received.empty());

    sdk.Start();
    _stepper.Step();

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(received[0])["status"], "Organic");
}

TEST_F(SdkStandInTest, CrashReportsNeedCollectionOn) {
    CloudAnalyticsSdk sdk(_stepper.Loop(), Options());
    sdk.Start();
    _stepper.Step();
    sdk.SetCrashCollectionEnabled(false);
    EXPECT_FALSE(sdk.RecordNonFatalException("[Error]:boom", "trace"));
    sdk.SetCrashCollectionEnabled(true);
    EXPECT_TRUE(sdk.RecordNonFatalException("[Error]:boom", "trace"));
    // One line for two calls: the report made while collection was off is not kept for later.
    ASSERT_EQ(sdk.Lines().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sdk.Lines()[0])["type"], "non_fatal");
}

}  // namespace
}  // namespace platform
