// Keeps active exactly the difficulty labels of the current campaign stage's difficulty, following
// changes while injected and enabled; a change while disabled is corrected at the next enable.
// UIDifficultyLabelWidget marks one label object with its difficulty (template field difficulty:
// 0 NONE, 10 NORMAL, 20 HARD, 30 EXTRA_HARD); the controller's template field difficultyLabelWidgets
// lists the labels' node paths.
#pragma once

#include <string>
#include <vector>

#include "battle/levels/EStageDifficulty.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class StageDifficultyDataProvider;
}

namespace brevok::UIKit {

class UIDifficultyLabelWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    [[nodiscard]] Gameplays::EStageDifficulty Difficulty() const { return _difficulty; }
    void SetActive(bool isActive);

private:
    Gameplays::EStageDifficulty _difficulty = Gameplays::EStageDifficulty::NONE;
};

class UIStageDifficultyLabelController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::StageDifficultyDataProvider& stageDifficultyDataProvider);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInjectedEnable();
    void OnDifficultyTypeChanged(Gameplays::EStageDifficulty difficulty);

    std::vector<std::string> _difficultyLabelWidgets;
    Gameplays::StageDifficultyDataProvider* _stageDifficultyDataProvider = nullptr;
    platform::SubscriptionId _changed = 0;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::UIKit
