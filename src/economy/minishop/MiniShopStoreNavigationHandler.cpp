/*
 * Ties each store source id to the store group it opens in one table, which both SourceIds and
 * NavigateAsync read, so an id the handler claims is one it can open.
 */
#include "economy/minishop/MiniShopStoreNavigationHandler.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "economy/minishop/MiniShopSourceActionKeys.h"
#include "economy/store/screen/StoreNavigationService.h"
#include "platform/core/Text.h"

namespace brevok::MiniShop {
namespace {

// The group name is not always the tail of the id: "store/skins_boosters" opens "Boosters".
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> StoreGroups{{
    {MiniShopSourceActionKeys::StoreSoft, "Soft"},
    {MiniShopSourceActionKeys::StoreHard, "Hard"},
    {MiniShopSourceActionKeys::StoreSupply, "Supply"},
    {MiniShopSourceActionKeys::StoreBoosters, "Boosters"},
}};

}  // namespace

const std::vector<std::string>& MiniShopStoreNavigationHandler::SourceIds() const {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const auto& [sourceId, group] : StoreGroups) {
            out.emplace_back(sourceId);
        }
        return out;
    }();
    return ids;
}

platform::Task<app::EUIFlowExitReason> MiniShopStoreNavigationHandler::NavigateAsync(
    MiniShopSourceData data) {
    for (const auto& [sourceId, group] : StoreGroups) {
        if (platform::EqualsIgnoringCase(data.SourceId, sourceId)) {
            _navigation.OpenGroup(group);
            co_return app::EUIFlowExitReason::NAVIGATE;
        }
    }
    // Reached just by an id outside the table. The choice rests on SourceId alone, and the entry's
    // Data plays no part in it.
    throw std::invalid_argument("Source " + data.SourceId + " is not supported");
}

}  // namespace brevok::MiniShop
