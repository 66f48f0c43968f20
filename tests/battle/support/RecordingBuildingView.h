// A building view that writes down what it is told, one short text per call.
#pragma once

#include <string>
#include <vector>

#include "battle/views/IBuildingView.h"

namespace battle_testing {

// Appends one short text per call to a public list, so a test can check which visual changes a
// building asked for and in what order. Nothing is drawn and no state is kept besides the list, so
// a repeated call adds a repeated entry.
class RecordingBuildingView final : public brevok::Gameplays::IBuildingView {
public:
    using EBuildingEffectType = brevok::Gameplays::EBuildingEffectType;

    void SetupSkin(brevok::Gameplays::Building&) override { calls.push_back("skin"); }
    void SetVisible(bool isVisible) override { calls.push_back(isVisible ? "show" : "hide"); }
    void ShowSelection() override { calls.push_back("selection"); }
    void ShowAim(bool allied) override { calls.push_back(allied ? "aim allied" : "aim enemy"); }
    void HideHighlights() override { calls.push_back("hide highlights"); }
    void ShakeContainers() override { calls.push_back("shake"); }
    void SetMiniShakeActive(bool isActive) override {
        calls.push_back(isActive ? "mini shake on" : "mini shake off");
    }
    void SetProductionBoostLoopBumpActive(bool isActive) override {
        calls.push_back(isActive ? "boost on" : "boost off");
    }
    void PlayDurationEffect(EBuildingEffectType type) override {
        // The effect is written as the integer value of its enumerator, so reordering the enum
        // changes the texts that tests must expect.
        calls.push_back("play " + std::to_string(static_cast<int>(type)));
    }
    // The flag is left out of the text, so both kinds of stop look the same in the list.
    void StopDurationEffect(EBuildingEffectType type, bool) override {
        calls.push_back("stop " + std::to_string(static_cast<int>(type)));
    }
    void PlayOneShotEffect(EBuildingEffectType type) override {
        calls.push_back("once " + std::to_string(static_cast<int>(type)));
    }

    std::vector<std::string> calls;
};

}  // namespace battle_testing
