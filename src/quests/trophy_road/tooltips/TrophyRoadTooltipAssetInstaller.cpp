/*
 * Reads the tooltip's placement and timing from a JSON asset and binds them together with the
 * invoker that uses them. FromAssets starts from the defaults of the params struct, overwrites
 * what the file supplies and hands the result to a new installer. The container is touched only
 * later, in InstallBindings, which also lets each module add its own bindings.
 */
#include "quests/trophy_road/tooltips/TrophyRoadTooltipAssetInstaller.h"

#include "menu/ui_kit/TooltipSystem.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"
#include "quests/trophy_road/tooltips/ITrophyRewardTooltipDataCollector.h"
#include "quests/trophy_road/view/TrophyRoadRewardClickController.h"

namespace Dravik::Quests::Tooltips {

TrophyRoadTooltipAssetInstaller TrophyRoadTooltipAssetInstaller::FromAssets(
    const std::filesystem::path& assetsRoot,
    std::vector<std::shared_ptr<BaseTrophyRoadRewardTooltipAssetInstaller>> modules) {
    const std::string source = (assetsRoot / "ui" / "quests" / "trophy_road_tooltip.json").string();
    TrophyRoadTooltipParams params;
    nlohmann::json json;
    // A file that does not parse, or whose root is not an object, skips the whole block, so for
    // example hideDelay stays at 2.
    if (platform::Json::TryParseFile(source, json) && json.is_object()) {
        platform::JsonRecordReader reader(json, source, "TrophyRoadTooltipAssetInstaller");
        reader.Read("screenBorderMargin", params._screenBorderMargin);
        reader.Read("stepDuration", params._stepDuration);
        reader.Read("showDelay", params._showDelay);
        reader.Read("hideDelay", params._hideDelay);
        const nlohmann::json& target = reader.Child("targetPosition");
        // Both elements are checked before either is used, so [10, "a"] keeps the whole default
        // instead of mixing a new x with an old y. A null target is passed over without a warning.
        if (target.is_array() && target.size() == 2 && target[0].is_number() && target[1].is_number()) {
            params._targetPosition = {target[0].get<float>(), target[1].get<float>()};
        } else if (!target.is_null()) {
            reader.Warn("'targetPosition' is not [x, y]; default kept");
        }
    }
    return TrophyRoadTooltipAssetInstaller(params, std::move(modules));
}

void TrophyRoadTooltipAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<TrophyRoadTooltipInvoker>().AsSingle().NonLazy();
    // The factory captures a copy of the params, so it does not need this installer to be alive
    // when the container makes them.
    container.Bind<TrophyRoadTooltipParams>()
        .FromFactory([params = _trophyRoadTooltipParams](platform::di::Container&) {
            return std::make_unique<TrophyRoadTooltipParams>(params);
        })
        .AsSingle();
    for (const auto& module : _modules) {
        module->InstallBindings(container);
    }
}

}  // namespace Dravik::Quests::Tooltips
