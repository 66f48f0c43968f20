// A building's shield as the player sees it: a steel-blue dome over the building that pops in on
// "Show" and fades out on "Hide", the shield points on a small badge, a jolt when the shield destroys
// fighters, and the shield icon. It also carries what the shield's rule reads of it: the catch zone
// (worked out once, on the building's position and scales) and the config. Every building of a level
// has one; its object is active only where the shield is placed, until an ability shield comes up
// elsewhere. Main thread only; the context's services outlive the view.
#pragma once

#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "battle_rules/mechanics/common/ActiveZoneView.h"
#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "battle_rules/mechanics/common/MechanicView.h"
#include "battle_rules/mechanics/shield/ShieldIconWidget.h"
#include "platform/tween/Tween.h"

namespace brevok::Gameplays {
class Building;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class ShieldBuildingView final : public MechanicView {
public:
    // The animation triggers, as recorded by LastTrigger.
    struct AnimatorKeys {
        static constexpr std::string_view Show = "Show";
        static constexpr std::string_view Hide = "Hide";
    };
    // The jolt of the shield when it destroys fighters.
    static constexpr float ShakeDuration = 0.1f;
    static constexpr float ShakeStrength = 0.07f;

    ShieldBuildingView(const BattleMechanics::ShieldBuildingConfig& config, MechanicViewContext& context,
                       Gameplays::Building& building);
    ~ShieldBuildingView() override;

    [[nodiscard]] const ActiveZoneData& ZoneData() const { return _zoneView.ZoneData(); }
    [[nodiscard]] const BattleMechanics::ShieldBuildingConfig& ShieldBuildingConfig() const {
        return _config;
    }

    // Shows value rounded to whole points ("{0:F0}"); no string is built.
    void UpdateShieldValueText(float value);
    // The last text shown; empty before the first update.
    [[nodiscard]] std::string_view AmountText() const { return {_amountText.data(), _amountTextLength}; }
    // Stops a running jolt (completing it) and starts a new one of the drawn shield.
    void ShakeContainers();
    void PlayShowAnimation();
    void PlayHideAnimation();
    // Ends a running jolt (completing it when asked) and puts the shield back in place.
    void StopShakingTween(bool complete);

    // The "Show" trigger.
    void Activate();
    // Stops the jolt without completing it; the "Hide" trigger unless immediate (then the dome goes at once).
    void Deactivate(bool isImmediate);
    void PlayShakingAnimation() { ShakeContainers(); }
    void ShowShieldIcon(bool isImmediate) { _iconWidget.Show(isImmediate); }
    void HideShieldIcon(bool isImmediate) { _iconWidget.Hide(isImmediate); }

    // The last trigger set ("Show" or "Hide"); empty when none was.
    [[nodiscard]] std::string_view LastTrigger() const { return _lastTrigger; }
    [[nodiscard]] bool IsShaking() const { return _shakingTween.IsActive(); }
    [[nodiscard]] glm::vec2 ShakeOffset() const { return _shakeOffset; }
    // The dome's appearance: 0 hidden, 1 shown (Back eases swing a little past the ends).
    [[nodiscard]] float Appearance() const { return _appearance; }
    [[nodiscard]] const ShieldIconWidget& IconWidget() const { return _iconWidget; }

    void Draw(const MechanicsCanvas& canvas) const override;

private:
    void PlayAppearance(float target, float duration, bool isShow);

    BattleMechanics::ShieldBuildingConfig _config;
    platform::TweenManager& _tweens;
    Gameplays::Building& _building;
    ActiveZoneView _zoneView;
    ShieldIconWidget _iconWidget;
    std::string_view _lastTrigger;
    std::array<char, 16> _amountText{};
    std::size_t _amountTextLength = 0;
    glm::vec2 _shakeOffset{0.0f};
    platform::Tween _shakingTween;
    float _appearance = 0.0f;
    platform::Tween _appearanceTween;
};

}  // namespace brevok::Gameplays::BattleMechanics
