// What a reward button pays for, as the ad service and the currency reports name it. A plain value.
#pragma once

#include <string>
#include <utility>

namespace brevok::Menu {

class AdPlacementWidgetData {
public:
    AdPlacementWidgetData() = default;
    // Item type comes before item id here.
    AdPlacementWidgetData(std::string placement, std::string itemType, std::string itemId)
        : _placement(std::move(placement)), _itemId(std::move(itemId)), _itemType(std::move(itemType)) {}

    [[nodiscard]] const std::string& Placement() const { return _placement; }
    [[nodiscard]] const std::string& ItemId() const { return _itemId; }
    [[nodiscard]] const std::string& ItemType() const { return _itemType; }
    void SetPlacement(std::string placement) { _placement = std::move(placement); }
    void SetItemData(std::string itemType, std::string itemId) {
        _itemType = std::move(itemType);
        _itemId = std::move(itemId);
    }

    std::string _placement;
    std::string _itemId;
    std::string _itemType;
};

}  // namespace brevok::Menu
