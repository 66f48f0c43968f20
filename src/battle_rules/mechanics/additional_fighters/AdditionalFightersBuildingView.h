// The bonus building's look: a "+N" badge with a fighter glyph over the building. It starts hidden;
// the "Show" trigger (played a configured delay of scaled time after PlayShowAnimation) pops it in
// and "Hide" fades it out, each as a tween of the badge's alpha and scale. The last trigger is kept
// for whoever needs to know what the badge is doing. Disabling the view drops a pending "Show".
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "battle_rules/mechanics/common/MechanicView.h"
#include "platform/tween/Tween.h"

namespace brevok::Gameplays {
class Building;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class AdditionalFightersBuildingView final : public MechanicView {
public:
    static constexpr std::string_view ShowTrigger = "Show";
    static constexpr std::string_view HideTrigger = "Hide";

    // config: the view's own copy, with the template's amount.
    AdditionalFightersBuildingView(const AdditionalFightersBuildingConfig& config, MechanicViewContext& context,
                                   Building& building);
    ~AdditionalFightersBuildingView() override;
    AdditionalFightersBuildingView(const AdditionalFightersBuildingView&) = delete;
    AdditionalFightersBuildingView& operator=(const AdditionalFightersBuildingView&) = delete;

    // The text shows the bonus amount.
    void Activate();
    // "Hide" unless immediate; immediate hides the badge at once, without a trigger. Either way a
    // pending "Show" is dropped, so a spent bonus does not pop up again.
    void Deactivate(bool isImmediate);
    // "Show" after the config's delay of scaled time (a pending one starts over).
    void PlayShowAnimation();

    void Draw(const MechanicsCanvas& canvas) const override;

    [[nodiscard]] const AdditionalFightersBuildingConfig& AdditionalFightersConfig() const { return _config; }
    [[nodiscard]] const std::string& Text() const { return _text; }
    // The last trigger set ("Show" or "Hide"); empty before any.
    [[nodiscard]] std::string_view LastTrigger() const { return _lastTrigger; }
    [[nodiscard]] bool IsShowPending() const { return _showDelay.IsActive(); }
    [[nodiscard]] float Alpha() const { return _alpha; }
    [[nodiscard]] float BadgeScale() const { return _scale; }

    // Seconds of the pop-in and of the fade-out.
    static constexpr float ShowSeconds = 0.3f;
    static constexpr float HideSeconds = 0.25f;

protected:
    void OnDisabled() override;

private:
    void SetTrigger(std::string_view trigger);
    void KillAnimation();

    AdditionalFightersBuildingConfig _config;
    MechanicViewContext& _context;
    Building& _building;
    std::string _text;
    // "+" and the text: the badge's label, made when the text changes.
    std::string _label;
    std::string_view _lastTrigger;
    platform::Tween _showDelay;
    platform::Tween _alphaTween;
    platform::Tween _scaleTween;
    float _alpha = 0.0f;
    float _scale = 0.0f;
};

}  // namespace brevok::Gameplays::BattleMechanics
