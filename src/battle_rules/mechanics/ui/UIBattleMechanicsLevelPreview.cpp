/*
 * Spawns, tracks and places the icon groups of the current level's stages. Enabling and the
 * level-changed event both lead through Clear to Build, which collects one stage's mechanics in
 * _mechanics and lets CreateStagePreview spawn its group and icons. LateUpdate only positions what
 * _previewStages lists. Until Construct has supplied the injected objects, OnEnable and LateUpdate
 * return at once.
 */
#include "battle_rules/mechanics/ui/UIBattleMechanicsLevelPreview.h"

#include <cmath>

#include "battle/camera/CameraController_v2.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/Stage.h"
#include "battle_rules/mechanics/common/BattleMechanicsConfig.h"
#include "battle_rules/mechanics/common/BattleMechanicsSystem.h"
#include "battle_rules/mechanics/ui/UIBattleMechanicPreviewGroup.h"
#include "battle_rules/mechanics/ui/UIBattleMechanicPreviewItem.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace brevok::Gameplays::BattleMechanics::UI {
namespace {

// A level has a handful of stages; the lists hold a few groups of a few icons without growing.
constexpr std::size_t ReservedStages = 8;
// Four icons for each of the 8 reserved stages. It is a starting capacity and not a limit, and the
// per-stage _mechanics list uses it too.
constexpr std::size_t ReservedItems = 32;

}  // namespace

void UIBattleMechanicsLevelPreview::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattleMechanicsLevelPreview>(registry, "UIBattleMechanicsLevelPreview")
        .Field("uiView", &UIBattleMechanicsLevelPreview::_uiVew)
        .Field("container", &UIBattleMechanicsLevelPreview::_container)
        .Field("previewGroupTemplate", &UIBattleMechanicsLevelPreview::_previewGroupTemplate)
        .Field("previewItemTemplate", &UIBattleMechanicsLevelPreview::_previewItemTemplate);
}

UIBattleMechanicsLevelPreview::UIBattleMechanicsLevelPreview() {
    _createdGroups.reserve(ReservedStages);
    _previewStages.reserve(ReservedStages);
    _createdItems.reserve(ReservedItems);
    _mechanics.reserve(ReservedItems);
}

// Defined here, where ObjectPool is a complete type, because the header only declares it and the
// unique_ptr needs the full type to delete it.
UIBattleMechanicsLevelPreview::~UIBattleMechanicsLevelPreview() = default;

void UIBattleMechanicsLevelPreview::Construct(BattleMechanicsSystem& battleMechanicsSystem,
                                              BattleMechanicsConfig& battleMechanicsConfig,
                                              ILevelController& levelController, LevelSystem& levelSystem,
                                              CameraController_v2& cameraController) {
    _battleMechanicsSystem = &battleMechanicsSystem;
    _battleMechanicsConfig = &battleMechanicsConfig;
    _levelController = &levelController;
    _levelSystem = &levelSystem;
    _cameraController = &cameraController;
    // Injected after the object went live: catch up with what enabling does.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

// Finds the owner by searching upwards from the icon's parent, so it also works when the group's
// container is a nested object. Icons come out in creation order, and references that no longer
// resolve are skipped.
std::vector<UIBattleMechanicPreviewItem*> UIBattleMechanicsLevelPreview::ItemsOf(
    const UIBattleMechanicPreviewGroup& group) const {
    std::vector<UIBattleMechanicPreviewItem*> items;
    for (const auto& item : _createdItems) {
        UIBattleMechanicPreviewItem* alive = item.Get();
        if (alive != nullptr && alive->GetGameObject().Parent() != nullptr &&
            alive->GetGameObject().Parent()->GetComponentInParent<UIBattleMechanicPreviewGroup>() == &group) {
            items.push_back(alive);
        }
    }
    return items;
}

// May run before injection, in which case Construct calls it again. It rebuilds from the current
// level, so a level change missed while disabled is caught up here.
void UIBattleMechanicsLevelPreview::OnEnable() {
    if (_levelController == nullptr) {
        return;
    }
    Subscribe();
    Clear();
    LevelInfo* level = _levelController->CurrentLevel();
    if (level != nullptr && _levelController->GameMode() == EGameMode::MAIN_SAGA) {
        Build(*level);
    }
}

void UIBattleMechanicsLevelPreview::OnDisable() { Unsubscribe(); }

glm::vec2 UIBattleMechanicsLevelPreview::GroupSize(const BattleMechanicPreviewStage& stage) {
    const auto* rect = stage.Group().GetGameObject().GetComponent<platform::RectTransform>();
    return rect ? rect->WorldRect().size : glm::vec2(0.0f);
}

void UIBattleMechanicsLevelPreview::OnDestroy() {
    Unsubscribe();
    // The groups and icons go down with this object's hierarchy: nothing goes back to the pool.
    _previewStages.clear();
    _createdItems.clear();
    _createdGroups.clear();
}

// Works in two passes: the first gives every group a row, the second places it. They can't be
// merged, because a group's shift depends on how many members its row ends up with.
void UIBattleMechanicsLevelPreview::LateUpdate() {
    if (_cameraController == nullptr) {
        return;
    }
    // Stages laid over one another on the field would hide each other's groups: the groups that
    // land on one spot stand side by side there, in stage order, the row centred on the spot.
    const std::size_t count = _previewStages.size();
    _screenPoints.resize(count);
    _rowOf.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        _screenPoints[i] = _cameraController->WorldToScreenPoint(_previewStages[i].CenterPosition);
        // A group starts as the head of its own row. _rowOf holds only indices of heads, since a
        // joining group copies the entry of an earlier one.
        _rowOf[i] = i;
        const glm::vec2 size = GroupSize(_previewStages[i]);
        for (std::size_t j = 0; j < i; ++j) {
            // Compares with the head's point and not with that of group j, so rows don't chain.
            // With groups 100 wide at x = 0, 60 and 120 on one height, the second joins the first,
            // but the third is 120 from the head and keeps its own row.
            const glm::vec2 offset = _screenPoints[i] - _screenPoints[_rowOf[j]];
            // The test is strict, so a group of size zero, as GroupSize reports without a
            // RectTransform, never joins an earlier row.
            if (std::abs(offset.x) < size.x && std::abs(offset.y) < size.y) {
                _rowOf[i] = _rowOf[j];
                break;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = _rowOf[i];
        std::size_t place = 0;
        std::size_t members = 0;
        for (std::size_t j = 0; j < count; ++j) {
            if (_rowOf[j] == row) {
                place += j < i ? 1 : 0;
                ++members;
            }
        }
        const float step = GroupSize(_previewStages[i]).x + GroupSpacing;
        // Two groups 100 wide have a step of 112 and shift by -56 and +56; a lone group shifts by
        // 0. Members is at least 1, as the group counts itself, so the unsigned subtraction can't
        // wrap.
        const float shift = (static_cast<float>(place) - static_cast<float>(members - 1) / 2.0f) * step;
        _previewStages[i].SetScreenPosition(_screenPoints[row] + glm::vec2(shift, 0.0f));
    }
}

// The flag keeps a repeated OnEnable from adding a second handler, which would rebuild the
// previews twice per level change.
void UIBattleMechanicsLevelPreview::Subscribe() {
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    _levelChanged = _levelController->LevelChanged.Subscribe(
        [this](const std::string&, LevelInfo& levelInfo) { OnLevelChanged(levelInfo); });
}

// The flag also protects the pointer: it is set only after OnEnable has found a level controller,
// so a component destroyed before injection returns here.
void UIBattleMechanicsLevelPreview::Unsubscribe() {
    if (!_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    _levelController->LevelChanged.Unsubscribe(_levelChanged);
}

void UIBattleMechanicsLevelPreview::OnLevelChanged(LevelInfo& levelInfo) {
    Clear();
    if (_levelController->GameMode() == EGameMode::MAIN_SAGA) {
        Build(levelInfo);
    }
}

// Expects levelInfo to be the level that _levelSystem currently stands in, because the difficulty
// lookup combines the stage index here with the number and stage index there.
void UIBattleMechanicsLevelPreview::Build(LevelInfo& levelInfo) {
    Clear();
    const int levelNumber = _levelSystem->LevelNumber();
    const int currentStage = _levelSystem->StageIndex();
    for (int i = 0; i < levelInfo.StagesCount(); ++i) {
        const Stage& stage = levelInfo.GetStage(i);
        // The campaign's entry of that stage: the template's stages are consecutive level numbers.
        const EStageDifficulty difficulty =
            _levelSystem->GetLevelStageConfig(levelNumber + i - currentStage).StageDifficulty();
        // The list is shared by all stages, so it is emptied to keep the previous stage's
        // mechanics out of this one. CreateStagePreview reads it.
        _mechanics.clear();
        _battleMechanicsSystem->GetActiveMechanics(stage, _mechanics);
        if (difficulty == EStageDifficulty::NONE && _mechanics.empty()) {
            continue;
        }
        CreateStagePreview(stage, difficulty);
    }
}

void UIBattleMechanicsLevelPreview::CreateStagePreview(const Stage& stage, EStageDifficulty difficulty) {
    platform::ObjectPool* pool = Pool();
    if (pool == nullptr) {
        return;
    }
    // The position is only a placeholder until LateUpdate moves the group.
    auto* group = pool->Spawn<UIBattleMechanicPreviewGroup>(_previewGroupTemplate, {0.0f, 0.0f}, &Container());
    if (group == nullptr) {
        platform::Log::Warning("UIBattleMechanicsLevelPreview", "CreateStagePreview",
                               GetGameObject().Path() + ": no group from '" + _previewGroupTemplate + "'");
        return;
    }
    _createdGroups.emplace_back(*group);
    LevelDifficultyPreviewData difficultyData;
    // A failed lookup leaves out that icon alone; the group and its other icons are still made.
    if (_battleMechanicsConfig->TryGetDifficultyPreviewData(difficulty, difficultyData)) {
        CreateItem(*group, difficultyData.PreviewIconSprite);
    }
    for (const EBattleMechanicType mechanic : _mechanics) {
        BattleMechanicData mechanicData;
        if (_battleMechanicsConfig->TryGetMechanicData(mechanic, mechanicData)) {
            CreateItem(*group, mechanicData.PreviewData.PreviewIconSprite);
        }
    }
    // Keeps plain pointers to the stage and the group, so the entry must be dropped before either
    // goes away.
    _previewStages.emplace_back(stage, *group);
}

// Relies on CreateStagePreview having checked that Pool() is not null. An icon that fails to spawn
// is logged and the rest carry on.
UIBattleMechanicPreviewItem* UIBattleMechanicsLevelPreview::CreateItem(UIBattleMechanicPreviewGroup& group,
                                                                       const std::string& sprite) {
    auto* item = Pool()->Spawn<UIBattleMechanicPreviewItem>(_previewItemTemplate, {0.0f, 0.0f}, &group.Container());
    if (item == nullptr) {
        platform::Log::Warning("UIBattleMechanicsLevelPreview", "CreateItem",
                               GetGameObject().Path() + ": no icon from '" + _previewItemTemplate + "'");
        return nullptr;
    }
    item->SetPreviewSprite(sprite);
    _createdItems.emplace_back(*item);
    return item;
}

// Drops the stage entries first, as they point at the groups, then returns icons before the groups
// they hang under. It tests _pool directly, so clearing never creates a pool, and calling it twice
// in a row does nothing more.
void UIBattleMechanicsLevelPreview::Clear() {
    _previewStages.clear();
    if (_pool != nullptr) {
        for (const auto& item : _createdItems) {
            if (UIBattleMechanicPreviewItem* alive = item.Get()) {
                _pool->Despawn(alive->GetGameObject());
            }
        }
        for (const auto& group : _createdGroups) {
            if (UIBattleMechanicPreviewGroup* alive = group.Get()) {
                _pool->Despawn(alive->GetGameObject());
            }
        }
    }
    _createdItems.clear();
    _createdGroups.clear();
}

platform::GameObject& UIBattleMechanicsLevelPreview::Container() {
    return _container.Get() != nullptr ? *_container.Get() : GetGameObject();
}

// Made on first use, when the container and its UiSystem can be reached. If there is no UiSystem
// nothing is stored, so the next call tries again. The factory keeps the ui pointer, which
// therefore has to stay valid as long as the pool creates objects.
platform::ObjectPool* UIBattleMechanicsLevelPreview::Pool() {
    if (_pool == nullptr) {
        platform::GameObject& parent = Container();
        platform::UiSystem* ui = platform::UiSystem::Of(parent);
        if (ui == nullptr) {
            return nullptr;
        }
        _pool = std::make_unique<platform::ObjectPool>(
            parent.GetScene(), [ui](std::string_view key, platform::GameObject* under) -> platform::GameObject* {
                return under != nullptr ? ui->Instantiate(key, *under) : nullptr;
            });
    }
    return _pool.get();
}

}  // namespace brevok::Gameplays::BattleMechanics::UI
