// The cards-currency view of fragments: each earn or spend is reported with an armory id
// ("<type>/<id>:<delta>", several joined with "/") and the balance of every available, unlocked
// card skin holding fragments ("<type>/<id>:<count>" joined with "/").
#pragma once

#include <span>
#include <string>
#include <utility>

#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::Skins {

class SkinsFragmentsAnalyticsHandler final {
public:
    using Inject = platform::di::Inject<FragmentsStorage&, SkinsFilterService&, SkinsAnalytics&>;
    SkinsFragmentsAnalyticsHandler(FragmentsStorage& storage, SkinsFilterService& filters,
                                   SkinsAnalytics& analytics)
        : _storage(storage), _filters(filters), _analytics(analytics) {}

    void TrackEarnCardsCurrencyEvent(const Quenby::SkinSystem::Skin& skin, int amountDelta);
    void TrackEarnCardsCurrencyEvent(std::span<const std::pair<const Quenby::SkinSystem::Skin*, int>> deltas);
    void TrackSpendCardsCurrencyEvent(const Quenby::SkinSystem::Skin& skin, int amountDelta);
    [[nodiscard]] std::string ArmoryBalance() const;

private:
    FragmentsStorage& _storage;
    SkinsFilterService& _filters;
    SkinsAnalytics& _analytics;
};

}  // namespace brevok::Skins
