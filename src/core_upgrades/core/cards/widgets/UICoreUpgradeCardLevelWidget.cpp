/*
 * Hands a card's level to its text as a parameter and not as a finished string, so the wording
 * around the number stays with the text; setup and refresh share one setter, which does nothing
 * without a text.
 */
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardLevelWidget.h"

#include <string>

#include "platform/ui/Text.h"

namespace brevok::CoreUpgrades::Widgets {

void UICoreUpgradeCardLevelWidget::SetLevel(int level) {
    if (platform::Text* text = _levelText.Get()) {
        text->SetParameter("VALUE", std::to_string(level));
    }
}

void UICoreUpgradeCardLevelWidget::SetupDataInternal(const CoreUpgradeData& data) {
    SetLevel(data.Level);
}

platform::Task<> UICoreUpgradeCardLevelWidget::UpdateDataAnimatedInternal(
    CoreUpgradeData /*previousData*/, CoreUpgradeData newData, float /*duration*/,
    platform::CancellationToken /*token*/) {
    SetLevel(newData.Level);
    co_return;
}

}  // namespace brevok::CoreUpgrades::Widgets
