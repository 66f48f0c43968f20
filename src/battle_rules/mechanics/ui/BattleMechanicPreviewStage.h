// One stage's preview: its group and the world point the group floats over, the mean of the
// positions of the stage's buildings (a stage has at least one).
#pragma once

#include <glm/vec2.hpp>

namespace brevok::Gameplays {
class Stage;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics::UI {

class UIBattleMechanicPreviewGroup;

class BattleMechanicPreviewStage {
public:
    BattleMechanicPreviewStage(const Stage& stage, UIBattleMechanicPreviewGroup& group);

    // Moves the group to a screen point.
    void SetScreenPosition(glm::vec2 point);

    [[nodiscard]] const Stage& GetStage() const { return *_stage; }
    [[nodiscard]] UIBattleMechanicPreviewGroup& Group() const { return *_uiPreviewGroup; }

    glm::vec2 CenterPosition{0.0f};

private:
    const Stage* _stage = nullptr;
    UIBattleMechanicPreviewGroup* _uiPreviewGroup = nullptr;
};

}  // namespace brevok::Gameplays::BattleMechanics::UI
