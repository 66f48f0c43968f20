/*
 * Matches entries against a view's id lists and stores the chosen entry before the view's own
 * setup runs.
 */
#include "economy/minishop/ui/UIBaseMiniShopSource.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace brevok::MiniShop {
namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::any_of(ids.begin(), ids.end(), [&id](const std::string& candidate) {
        return platform::EqualsIgnoringCase(candidate, id);
    });
}

}  // namespace

bool UIBaseMiniShopSource::Supports(const MiniShopSourceData& data) const {
    return Holds(_sourceIds, data.SourceId) && (_dataIds.empty() || Holds(_dataIds, data.Data));
}

void UIBaseMiniShopSource::Setup(MiniShopSourceData data) {
    // Stored first, so OnSetup and a later NavigationRequested work on the same copy, owned by
    // this view.
    _sourceData = std::move(data);
    OnSetup(_sourceData);
}

}  // namespace brevok::MiniShop
