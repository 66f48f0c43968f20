// The bots' balance sheet ships a skin-groups page that replaces the bots' content groups at
// start-up, so every skin it names must be one of the shipped skins: an unknown id is dropped when
// the bots draw, and a colour group of unknown ids leaves every bot in the default colour, the
// player's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/store/Json.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace project {
namespace {

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, ',')) {
        cells.push_back(cell);
    }
    return cells;
}

TEST(ShippedBotSkinGroupsTest, TheSheetsSkinGroupsNameOnlyShippedSkins) {
    const std::filesystem::path root = platform::Assets::DefaultRoot();
    nlohmann::json skins;
    ASSERT_TRUE(platform::Json::TryParseFile((root / "configs/skins.json").string(), skins));
    const auto collection = Quenby::SkinSystem::SkinsConfigsCollection::Load(
        nlohmann::ordered_json::parse(skins.dump()), "skins");
    std::set<std::string> ids;
    for (const auto& skin : collection.Skins()) {
        ids.insert(skin->Id());
    }

    std::ifstream page(root / "balance/bots/skins_groups.csv");
    ASSERT_TRUE(page.is_open());
    std::string line;
    std::getline(page, line);  // the header
    int groups = 0;
    while (std::getline(page, line)) {
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() < 3) {
            continue;
        }
        ++groups;
        for (std::size_t i = 2; i < cells.size(); ++i) {
            if (!cells[i].empty()) {
                EXPECT_TRUE(ids.contains(cells[i])) << cells[0] << " names " << cells[i];
            }
        }
    }
    EXPECT_GT(groups, 0);
}

}  // namespace
}  // namespace project
