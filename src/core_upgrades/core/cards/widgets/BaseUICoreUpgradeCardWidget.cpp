/*
 * Stores the card's record for derived widgets and chooses between showing it at once and
 * animating to it. Derived classes override the two Internal hooks and raise their events through
 * the Invoke helpers.
 */
#include "core_upgrades/core/cards/widgets/BaseUICoreUpgradeCardWidget.h"

#include "platform/scene/GameObject.h"

namespace brevok::CoreUpgrades::Widgets {
namespace {

// Gives the plain function below a task that completes without waiting.
platform::Task<> Finished() {
    co_return;
}

}  // namespace

void BaseUICoreUpgradeCardWidget::SetupData(const CoreUpgradeData& data) {
    _data = data;
    SetupDataInternal(_data);
}

platform::Task<> BaseUICoreUpgradeCardWidget::UpdateDataAnimated(const CoreUpgradeData& previousData,
                                                                 const CoreUpgradeData& data, float duration,
                                                                 platform::CancellationToken token) {
    // Not a coroutine itself: the records are copied before anything waits.
    const CoreUpgradeData previous = previousData;
    // The previous record has to be copied before this assignment: Data() returns a reference to
    // _data, so a caller passing it would otherwise animate from the new values to themselves.
    _data = data;
    if (!GetGameObject().ActiveInHierarchy()) {
        SetupDataInternal(_data);
        return Finished();
    }
    return UpdateDataAnimatedInternal(previous, _data, duration, std::move(token));
}

void BaseUICoreUpgradeCardWidget::SetupDataInternal(const CoreUpgradeData& /*data*/) {}

platform::Task<> BaseUICoreUpgradeCardWidget::UpdateDataAnimatedInternal(
    CoreUpgradeData /*previousData*/, CoreUpgradeData /*newData*/, float /*duration*/,
    platform::CancellationToken /*token*/) {
    co_return;
}

// The arguments go out as given, so a derived widget may ask for a cost other than the stored
// record's.
void BaseUICoreUpgradeCardWidget::InvokeUpgradeRequest(app::EUpgradeType upgradeType, int cost,
                                                       app::ECostType costType) {
    UpgradeRequested.Invoke(upgradeType, cost, costType);
}

void BaseUICoreUpgradeCardWidget::InvokeClick() {
    Clicked.Invoke();
}

}  // namespace brevok::CoreUpgrades::Widgets
