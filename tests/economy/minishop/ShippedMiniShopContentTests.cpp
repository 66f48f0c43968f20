// The shipped sources config loads cleanly, and each of its entries is shown by exactly one source
// view of the shipped "UIMiniShopPopup" template, so no popup meets an entry it cannot show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/minishop/MiniShopSourcesConfig.h"
#include "platform/core/Text.h"
#include "support/LogCapture.h"

namespace brevok::MiniShop {
namespace {

// A template file without its comment lines.
nlohmann::json ReadTemplate(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream body;
    for (std::string line; std::getline(in, line);) {
        // Only lines with the slashes in the first column are dropped. An indented or trailing
        // comment would reach the parser, which rejects comments by default and throws.
        if (line.rfind("//", 0) != 0) {
            body << line << '\n';
        }
    }
    return nlohmann::json::parse(body.str());
}

// An empty `dataIds` means that the view takes any data for its source ids.
struct SourceView {
    std::string node;
    std::vector<std::string> sourceIds;
    std::vector<std::string> dataIds;
};

// Walks the tree depth first and recognises a view by its "sourceIds" field, whatever the
// component's type. Missing keys count as empty, so plain nodes add nothing.
void CollectViews(const nlohmann::json& node, std::vector<SourceView>& out) {
    for (const auto& component : node.value("components", nlohmann::json::array())) {
        const auto fields = component.value("fields", nlohmann::json::object());
        if (fields.contains("sourceIds")) {
            out.push_back({node.value("name", ""), fields["sourceIds"].get<std::vector<std::string>>(),
                           fields.value("dataIds", std::vector<std::string>{})});
        }
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        CollectViews(child, out);
    }
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    for (const std::string& candidate : ids) {
        if (platform::EqualsIgnoringCase(candidate, id)) {
            return true;
        }
    }
    return false;
}

TEST(ShippedMiniShopContentTest, EveryShippedSourceHasExactlyOneViewOfThePopup) {
    const char* assets = std::getenv("BREVOK_ASSETS");
    // Stops here when the variable is unset, because a path cannot be built from null.
    ASSERT_NE(assets, nullptr);
    testing_support::LogCapture log;
    nlohmann::ordered_json sourcesJson = nlohmann::ordered_json::parse(
        std::ifstream(std::filesystem::path(assets) / "configs/minishop_sources.json"));
    const MiniShopSourcesConfig config = MiniShopSourcesConfig::Load(sourcesJson, "minishop_sources");
    EXPECT_TRUE(log.Warnings().empty());
    // With no entries the loop below would pass without checking anything.
    ASSERT_FALSE(config.Sources.empty());

    std::vector<SourceView> views;
    CollectViews(ReadTemplate(std::filesystem::path(assets) / "ui/minishop/minishop_popup.json"), views);
    for (const MiniShopSourceConfigEntry& entry : config.Sources) {
        SCOPED_TRACE(entry.GroupId + " " + entry.SourceId + " " + entry.Data);
        int matches = 0;
        for (const SourceView& view : views) {
            // An entry "store/Hard" with data "gems" matches a view of that id with no data ids,
            // and also one listing "gems". If the popup had both, `matches` would be 2 and the
            // test would fail; 0 means that no view takes the entry.
            if (Holds(view.sourceIds, entry.SourceId) &&
                (view.dataIds.empty() || Holds(view.dataIds, entry.Data))) {
                ++matches;
            }
        }
        EXPECT_EQ(matches, 1);
    }
}

}  // namespace
}  // namespace brevok::MiniShop
