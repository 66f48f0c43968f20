// The campaign and meta sheets in the running game: a first start, headless, whose remote
// configuration delivers a soft-rate page; the page lands in the data folder's balance cache and the
// meta balance pays by it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/Base64.h"
#include "platform/store/Gzip.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(CampaignSheetsScenarioTest, ARemoteSoftRatePageIsCachedAndPaysInTheRunningGame) {
    const std::string binary = testing_support::GameBinary();
    if (binary.empty()) {
        GTEST_SKIP() << "no brevok binary beside the tests";
    }
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(folder.Path() / "script.txt") << testing_support::AcceptConsentScript;
    const std::string page = "id,value\n1,77\n10,99\n";
    const nlohmann::json remote = {
        {"ui", {{"rc_min_app_version", "0.1.0"}}},
        {"balance", {{"balance_meta_soft_rate", platform::Base64::Encode(platform::Gzip::Compress(page))}}}};
    std::ofstream(folder.Path() / "remote.json") << remote.dump();

    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + binary + "' --headless --data-dir '" +
                                data.string() + "' --frames 600 --input-script '" +
                                (folder.Path() / "script.txt").string() + "' --remote-config '" +
                                (folder.Path() / "remote.json").string() + "'";
    const testing_support::ProcessResult run = testing_support::RunCommand(command);
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    EXPECT_EQ(Read(data / "balance" / "meta" / "soft_rate.csv"), page);
    EXPECT_TRUE(std::filesystem::exists(data / "balance" / "campaign" / "linear_stages.csv"));
    EXPECT_NE(
        output.find(
            "BaseMetaSheetParsingProcessor->ParseSoftRate: soft rate from 2 breakpoints, level 1 pays 77"),
        std::string::npos)
        << output;
    EXPECT_NE(output.find("BaseCampaignSheetParsingProcessor->TryProcess: linear funnel of 30 levels"),
              std::string::npos);
    EXPECT_EQ(output.find("BaseCampaignSheetParsingProcessor->CheckFunnels"), std::string::npos) << output;
}

}  // namespace
}  // namespace project
