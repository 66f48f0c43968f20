// Marks each stage of the campaign level on screen with a group of icons: the stage's difficulty
// first, then one icon per mechanic the stage carries, in the mechanic services' order. A stage with
// no difficulty and no mechanics gets no group; with the config's icons switched off a stage still
// gets its (empty) group. Only in the campaign: the previews are rebuilt when the component is
// enabled and on every level change, and dropped for other modes. While enabled each group follows
// the camera over the middle of its stage's buildings, every frame. Groups and icons come from an
// object pool under the container and go back to it when the previews are rebuilt. Disabling keeps
// the groups where they are and stops listening. Template fields: uiView (not read), container (else
// the object itself),
// previewGroupTemplate and previewItemTemplate (template keys). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle_rules/mechanics/common/EBattleMechanicType.h"
#include "battle_rules/mechanics/ui/BattleMechanicPreviewStage.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class ObjectPool;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class CameraController_v2;
class ILevelController;
class LevelInfo;
class LevelSystem;
class Stage;
enum class EStageDifficulty;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {
class BattleMechanicsConfig;
class BattleMechanicsSystem;
}  // namespace brevok::Gameplays::BattleMechanics

namespace brevok::Gameplays::BattleMechanics::UI {

class UIBattleMechanicPreviewGroup;
class UIBattleMechanicPreviewItem;

class UIBattleMechanicsLevelPreview final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    UIBattleMechanicsLevelPreview();
    ~UIBattleMechanicsLevelPreview() override;

    void Construct(BattleMechanicsSystem& battleMechanicsSystem, BattleMechanicsConfig& battleMechanicsConfig,
                   ILevelController& levelController, LevelSystem& levelSystem,
                   CameraController_v2& cameraController);

    // The stages shown now, in stage order.
    [[nodiscard]] const std::vector<BattleMechanicPreviewStage>& PreviewStages() const { return _previewStages; }
    // The icons of a shown group, in order.
    [[nodiscard]] std::vector<UIBattleMechanicPreviewItem*> ItemsOf(const UIBattleMechanicPreviewGroup& group) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Screen distance between two groups that stand side by side.
    static constexpr float GroupSpacing = 12.0f;
    [[nodiscard]] static glm::vec2 GroupSize(const BattleMechanicPreviewStage& stage);
    void Subscribe();
    void Unsubscribe();
    void OnLevelChanged(LevelInfo& levelInfo);
    void Build(LevelInfo& levelInfo);
    void CreateStagePreview(const Stage& stage, EStageDifficulty difficulty);
    UIBattleMechanicPreviewItem* CreateItem(UIBattleMechanicPreviewGroup& group, const std::string& sprite);
    void Clear();
    [[nodiscard]] platform::ObjectPool* Pool();
    // Where the groups go: the container, else the preview's own object.
    [[nodiscard]] platform::GameObject& Container();

    platform::Ref<platform::View> _uiVew;
    platform::Ref<platform::GameObject> _container;
    std::string _previewGroupTemplate = "ui/menu/mechanics_preview_group";
    std::string _previewItemTemplate = "ui/menu/mechanics_preview_item";
    BattleMechanicsSystem* _battleMechanicsSystem = nullptr;
    BattleMechanicsConfig* _battleMechanicsConfig = nullptr;
    ILevelController* _levelController = nullptr;
    LevelSystem* _levelSystem = nullptr;
    CameraController_v2* _cameraController = nullptr;
    std::unique_ptr<platform::ObjectPool> _pool;
    std::vector<platform::Ref<UIBattleMechanicPreviewGroup>> _createdGroups;
    std::vector<platform::Ref<UIBattleMechanicPreviewItem>> _createdItems;
    std::vector<BattleMechanicPreviewStage> _previewStages;
    std::vector<EBattleMechanicType> _mechanics;
    // This frame's screen points of the groups, and which earlier group each one lands on.
    std::vector<glm::vec2> _screenPoints;
    std::vector<std::size_t> _rowOf;
    platform::SubscriptionId _levelChanged = 0;
    bool _isSubscribed = false;
};

}  // namespace brevok::Gameplays::BattleMechanics::UI
