// One type column of a perk cell. For a row with a perk of its type it shows the perk (level,
// price and value texts, the status widgets, the tutorial buttons); for any other row (a blocker)
// it hides. A tap on a status widget's button plays the press animation and sends the type and
// the cost type to the click hub. Template fields: "upgradeType", "canvasGroup",
// "animationController", "useIntStatValue", "useIntPrice", "statusWidgets" (nodes with a status
// widget), "levelTexts", "priceTexts", "statValueTexts", "tutorialButtons".
#pragma once

#include <string>
#include <vector>

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"
#include "core_upgrades/perks/cells/UIBasePerksCellContent.h"
#include "core_upgrades/perks/model/PerkItemData.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

class BasePerkStatusWidget;
class PerksUpgradeButtonClickHandler;
class UIPerkItemAnimationController;
class UIPerkTutorialButton;

class UIPerksItemContent final : public UIBasePerksCellContent {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PerksUpgradeButtonClickHandler& clicks) { _clicks = &clicks; }

    void UpdateContent(const PerksGroupData& row) override;
    // The perk shown last.
    [[nodiscard]] const PerkItemData& ItemData() const { return _perkItemData; }
    [[nodiscard]] bool IsShown() const { return _isShown; }

    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<UIPerkItemAnimationController> _animationController;
    bool _useIntStatValue = false;
    bool _useIntPrice = false;
    std::vector<platform::Ref<platform::GameObject>> _statusWidgets;
    std::vector<platform::Ref<platform::Text>> _levelTexts;
    std::vector<platform::Ref<platform::Text>> _priceTexts;
    std::vector<platform::Ref<platform::Text>> _statValueTexts;
    std::vector<platform::Ref<UIPerkTutorialButton>> _tutorialButtons;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Widget {
        BasePerkStatusWidget* widget = nullptr;
        platform::SubscriptionId subscription = 0;
    };

    void Show(bool shown);
    void Refresh();
    void OnWidgetClicked(app::ECostType costType);
    void SetTexts(std::vector<platform::Ref<platform::Text>>& texts, const std::string& text);

    PerksUpgradeButtonClickHandler* _clicks = nullptr;
    std::vector<Widget> _widgets;
    PerkItemData _perkItemData;
    std::string _scratch;
    bool _isShown = true;
};

}  // namespace brevok::CoreUpgrades::Perks
