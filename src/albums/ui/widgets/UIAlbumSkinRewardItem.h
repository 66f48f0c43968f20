// A skin-fragments reward of a rewards row: the skin's inventory card drawn as owned and without
// upgrades, its amount, and either the grand-prize marks (an owned skin in the middle) or the
// new-skin marks with the caption of the skin's type ("skins/fighter" and so on into the
// parameter "SKIN_TYPE") while the player does not own it. Template fields: "amountText",
// "inventoryItem" (a node with UIInventoryItem), "grandPrizeContainers", "newSkinContainers",
// "skinTypeText" (Text whose term takes the SKIN_TYPE parameter; may be missing).
#pragma once

#include <string>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "battle/stats/ColorPalette.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/SkinData.h"

namespace platform {
class GameObject;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Inventory {
class UIInventoryItem;
}

namespace brevok::App::Albums::UI {

class UIAlbumSkinRewardItem final : public platform::Component {
public:
    struct LocalizationKeys {
        static constexpr const char* skin_type_format_key = "skins/{0}";
        static constexpr const char* SKIN_TYPE = "SKIN_TYPE";
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void SetData(const project::Rewards::RewardEntityData& reward, bool isGrandPrize,
                 const Inventory::SkinData& displayData, const Gameplays::ColorPalette& palette,
                 bool isSkinUnlocked);
    void SetActive(bool active);

    [[nodiscard]] bool IsGrandPrizeShown() const { return _isGrandPrizeShown; }
    [[nodiscard]] bool IsNewSkinShown() const { return _isNewSkinShown; }

private:
    platform::Ref<platform::Text> _amountText;
    platform::Ref<Inventory::UIInventoryItem> _inventoryItem;
    std::vector<platform::Ref<platform::GameObject>> _grandPrizeContainers;
    std::vector<platform::Ref<platform::GameObject>> _newSkinContainers;
    platform::Ref<platform::Text> _skinTypeLPM;
    bool _isGrandPrizeShown = false;
    bool _isNewSkinShown = false;
};

}  // namespace brevok::App::Albums::UI
