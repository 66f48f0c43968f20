/*
 * Hands argument lists straight to ParseCommandLine and checks the result it returns, without
 * starting the game. A good list makes Ok() true and fills options; a bad one makes Ok() false.
 * Options that take a value stay empty when they are not given, so the tests read has_value() or
 * compare the optional itself. The last test searches the text of Usage() instead.
 */
#include <gtest/gtest.h>

#include "platform/runner/CommandLine.h"

namespace platform {
namespace {

TEST(CommandLineTest, ParsesKnownOptions) {
    // Values come in both spellings here, as the next argument ("--frames", "10") and after an
    // equals sign ("--dt=0.02"), so one list proves that the two can be mixed.
    auto result = ParseCommandLine(
        {"--headless", "--frames", "10", "--dt=0.02", "--seed", "7", "--data-dir", "/tmp/x", "--dev-panel"});
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_TRUE(result.options.devPanel);
    EXPECT_FALSE(ParseCommandLine({}).options.devPanel);
    // The dereferences from here on rely on the ASSERT above: after a failed parse an optional
    // could be empty, and reading it would be undefined.
    EXPECT_EQ(*result.options.frames, 10);
    EXPECT_DOUBLE_EQ(*result.options.fixedDt, 0.02);
    EXPECT_EQ(*result.options.seed, 7u);
    EXPECT_EQ(*result.options.dataDir, "/tmp/x");
}

TEST(CommandLineTest, ParsesScreenshotAndInputScript) {
    // The capital ".PNG" must pass, while "shot.jpg" is refused further down: the extension is
    // checked without regard to case.
    auto result = ParseCommandLine({"--screenshot", "/tmp/shot.PNG", "--input-script=taps.txt"});
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(*result.options.screenshot, "/tmp/shot.PNG");
    EXPECT_EQ(*result.options.inputScript, "taps.txt");
    EXPECT_FALSE(ParseCommandLine({}).options.screenshot.has_value());
}

TEST(CommandLineTest, ParsesTheNotificationTheAppWasOpenedFrom) {
    EXPECT_EQ(ParseCommandLine({"--opened-from-notification", "3"}).options.openedFromNotification, 3);
    // Zero is a real value, so whether the option was given can only be told by has_value(), not
    // by comparing with 0.
    EXPECT_EQ(ParseCommandLine({"--opened-from-notification=0"}).options.openedFromNotification, 0);
    EXPECT_FALSE(ParseCommandLine({}).options.openedFromNotification.has_value());
}

TEST(CommandLineTest, ParsesTheKeyWhoseCommitEndsTheRun) {
    EXPECT_EQ(ParseCommandLine({"--kill-after-commit", "IAP.pending_rewards"}).options.killAfterCommit,
              "IAP.pending_rewards");
    EXPECT_FALSE(ParseCommandLine({}).options.killAfterCommit.has_value());
    // An equals sign with nothing after it is an error, not the same as leaving the option out.
    EXPECT_FALSE(ParseCommandLine({"--kill-after-commit="}).Ok());
}

TEST(CommandLineTest, RejectsBadInput) {
    // "3x" and "1.5" begin with a valid number, so a parser that stops at the first odd character
    // would wrongly accept them. "2147483648" is one more than a 32-bit int can hold. ".png" and
    // "dir/.png" have the extension but no file name before it. The plain switches refuse any
    // value, even "=1".
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "3x"},
        {"--dt", "0"},
        {"--remote-config", "http://example.invalid/x.json"},
        {"--remote-config", ""},
        {"--dt", "nan"},
        {"--seed", "-4"},
        {"--headless=1"},
        {"--dev-panel=on"},
        {"--data-dir", ""},
        {"--screenshot"},
        {"--screenshot", "shot.jpg"},
        {"--screenshot", ".png"},
        {"--screenshot", "dir/.png"},
        {"--screenshot", ""},
        {"--input-script"},
        {"--input-script", ""},
        {"--opened-from-notification"},
        {"--opened-from-notification", "-1"},
        {"--opened-from-notification", "two"},
        {"--opened-from-notification", "1.5"},
        {"--opened-from-notification", "2147483648"},
    };
    for (const auto& args : cases) {
        auto result = ParseCommandLine(args);
        EXPECT_FALSE(result.Ok()) << args[0];
    }
}

TEST(CommandLineTest, UsageListsEveryOption) {
    std::string usage = Usage();
    for (const char* name :
         {"--help", "--version", "--headless", "--frames", "--dt", "--data-dir", "--seed", "--input-script",
          "--screenshot", "--remote-config", "--dev-panel", "--opened-from-notification"}) {
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace platform
