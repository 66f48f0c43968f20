/*
 * The term is translated afresh at each call, and the task then waits on the popup service's own.
 */
#include "menu/region_progress/RegionProgressInfoPopupService.h"

#include <string>

#include "menu/region_progress/RegionProgressVisualConfig.h"
#include "menu/shell/InfoPopupService.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/ui/Localization.h"

namespace brevok::RegionProgress {

platform::Task<> RegionProgressInfoPopupService::ShowStageChangedInfo() {
    std::string text = _localization.Translate(_progressVisualConfig.InfoPopupLocalizedString());
    platform::Task<> shown = _infoPopupService.Show(std::move(text), _progressVisualConfig.InfoPopupShowDuration(),
                                                    Menu::EInfoPopupStyleId::INFO);
    // Only cancellation is swallowed, so a popup cut short is a normal end even when the caller
    // does not await this task; other errors still leave through it.
    try {
        co_await shown;
    } catch (const platform::OperationCanceledError&) {
    }
}

}  // namespace brevok::RegionProgress
