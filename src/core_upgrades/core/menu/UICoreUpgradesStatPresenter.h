// One of the player's stat values on the core upgrades screen, in its stat's format; it counts from
// the value of the last refresh to the new one. Expects SetData before the first animated refresh.
//
// Template fields: "upgradeType" (the EUpgradeType value), "effectValueText" (the text; empty: the
// one on this object).
#pragma once

#include <optional>

#include "app/types/EUpgradeType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Text;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

class CoreUpgradesViewData;

class UICoreUpgradesStatPresenter final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens);

    // Stops a running count and shows the stat of viewData at once.
    void SetData(const CoreUpgradesViewData& viewData);
    // Counts from the stat of the last refresh (not the number on screen) to the stat of viewData.
    platform::Task<> UpdateDataAnimated(const CoreUpgradesViewData& viewData, float duration,
                                        platform::CancellationToken token = {});
    // The text = value in the stat's sign-less format.
    void SetStatValue(float value);
    platform::Task<> SetStatValueAnimated(float from, float to, float duration,
                                          platform::CancellationToken token = {});
    void CancelCts();

    [[nodiscard]] app::EUpgradeType UpgradeType() const { return _upgradeType; }

    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    platform::Ref<platform::Text> _effectValueText;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] float ValueIn(const CoreUpgradesViewData& viewData) const;
    [[nodiscard]] std::string Format(float value) const;

    platform::TweenManager* _tweens = nullptr;
    // The stat of the data shown last; the presenter keeps no other part of it.
    std::optional<float> _previousValue;
    std::optional<platform::CancellationTokenSource> _cts;
};

}  // namespace brevok::CoreUpgrades
