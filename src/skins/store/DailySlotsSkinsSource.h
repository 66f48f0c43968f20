// The skins the store's daily slots draw fragments of: the game skins that are available and can
// drop fragments now, as the skins filter finds them. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/store/daily/IDailySlotsSkinsSource.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::Skins {

class DailySlotsSkinsSource final : public Store::IDailySlotsSkinsSource {
public:
    using Interfaces = platform::di::Interfaces<Store::IDailySlotsSkinsSource>;
    using Inject = platform::di::Inject<SkinsFilterService&, Quenby::SkinSystem::SkinsConfigsCollection&>;
    DailySlotsSkinsSource(SkinsFilterService& filter, Quenby::SkinSystem::SkinsConfigsCollection& collection)
        : _filter(filter), _collection(collection) {}

    void GetDroppableSkins(std::vector<std::string>& skinIds) const override;
    bool TryKeepRarity(std::vector<std::string>& skinIds, std::string_view rarityName) const override;

private:
    SkinsFilterService& _filter;
    Quenby::SkinSystem::SkinsConfigsCollection& _collection;
    // Reused between queries.
    mutable std::vector<const BrevokSkin*> _skins;
};

}  // namespace brevok::Skins
