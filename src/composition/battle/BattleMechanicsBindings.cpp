/*
 * Offers the battle mechanics in three separate pieces, so that a caller can take the rules
 * without the drawing or the log. The rules come back as an installer that the caller still has to
 * apply, while the other two bind straight into the container they are given.
 */
#include "composition/battle/BattleMechanicsBindings.h"

#include "battle/camera/CameraController_v2.h"
#include "battle/levels/ILevelController.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/mechanics/common/BattleMechanicsRenderer.h"
#include "battle_rules/mechanics/debug/BattleMechanicsDevLog.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "platform/di/Container.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/SortingLayers.h"

namespace project {

namespace Mechanics = brevok::Gameplays::BattleMechanics;

// FromAssets is called right here, so the assets root must be valid now and not just when the
// installer is applied.
std::shared_ptr<platform::di::IInstaller> MakeBattleMechanicsInstaller(const std::filesystem::path& assetsRoot) {
    return std::make_shared<Mechanics::BattleMechanicsAssetInstaller>(
        Mechanics::BattleMechanicsAssetInstaller::FromAssets(assetsRoot));
}

void InstallBattleMechanicsViews(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<Mechanics::BattleMechanicsRenderer>().AsSingle().NonLazy();
}

// Bound by its interfaces only, while the renderer is bound by its own type as well.
void InstallBattleMechanicsDevLog(platform::di::Container& container) {
    container.BindInterfacesTo<Mechanics::BattleMechanicsDevLog>().AsSingle().NonLazy();
}

}  // namespace project
