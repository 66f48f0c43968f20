// What the daily slots need of the skin collection, which lives above the store: the skins whose
// fragments can drop now. The skins side binds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brevok::Store {

class IDailySlotsSkinsSource {
public:
    virtual ~IDailySlotsSkinsSource() = default;
    // Clears skinIds and fills it with the game skins that are available and can drop fragments,
    // in the collection's order.
    virtual void GetDroppableSkins(std::vector<std::string>& skinIds) const = 0;
    // Keeps the skins of skinIds whose rarity is the member named rarityName (exact name); false,
    // with skinIds untouched, when the name is no rarity.
    virtual bool TryKeepRarity(std::vector<std::string>& skinIds, std::string_view rarityName) const = 0;
};

}  // namespace brevok::Store
