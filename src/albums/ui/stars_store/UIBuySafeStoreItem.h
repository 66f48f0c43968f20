// One safe of the stars store: its icon, its price (thousands separators, no decimals) in every
// price text, a buy button while the stars suffice and an unavailable button otherwise, and a
// show-rewards button. Buttons are listened to while enabled. Template fields: "icon" (Image),
// "priceTexts" (Text nodes), "buyButton", "unavailableButton", "showRewardsButton" (Button nodes),
// "rewardsTooltipParams" (a node with UITooltipParams).
#pragma once

#include <optional>
#include <vector>

#include "albums/core/config/AlbumGenData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace Dravik::Tooltips {
class UITooltipParams;
}

namespace brevok::App::Albums {
struct SafeStyleConfig;
}

namespace brevok::App::Albums::UI {

class UIBuySafeStoreItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Keeps a copy of the safe; writes its price and shows the style's icon.
    void SetData(const SafeData& safe, const SafeStyleConfig& style);
    void SetAffordable(bool affordable);
    void SetActive(bool active);

    [[nodiscard]] const SafeData* GetSafeData() const { return _safe ? &*_safe : nullptr; }
    [[nodiscard]] int Price() const { return _safe ? _safe->Price : 0; }
    [[nodiscard]] bool IsAffordable() const { return _isAffordable; }
    [[nodiscard]] Dravik::Tooltips::UITooltipParams* RewardsTooltipParams() const {
        return _rewardsTooltipParams.Get();
    }
    [[nodiscard]] platform::Button* BuyButton() const { return _buyButton.Get(); }
    [[nodiscard]] platform::Button* ShowRewardsButton() const { return _showRewardsButton.Get(); }

    platform::Event<UIBuySafeStoreItem&> BuyClicked;
    platform::Event<UIBuySafeStoreItem&> ShowRewardsClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<SafeData> _safe;
    platform::Ref<platform::Image> _iconImage;
    std::vector<platform::Ref<platform::Text>> _priceTexts;
    platform::Ref<platform::Button> _buyButton;
    platform::Ref<platform::Button> _unavailableButton;
    platform::Ref<platform::Button> _showRewardsButton;
    platform::Ref<Dravik::Tooltips::UITooltipParams> _rewardsTooltipParams;
    platform::SubscriptionId _buyClicked = 0;
    platform::SubscriptionId _showRewardsClicked = 0;
    bool _isAffordable = false;
    bool _listening = false;
};

}  // namespace brevok::App::Albums::UI
