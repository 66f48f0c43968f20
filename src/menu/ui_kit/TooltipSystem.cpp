/*
 * Forwards tooltip requests to the registered view, which is not owned here. The one-entry call
 * wraps its term in a row and goes through the list call, so the check for a missing view sits in
 * one place.
 */
#include "menu/ui_kit/TooltipSystem.h"

#include "platform/core/Log.h"

namespace Dravik::Tooltips {

void TooltipSystem::ShowTooltip(const TooltipParams& tooltipParams) {
    // Text and Icon stay empty in this row.
    TooltipData data;
    data.Term = tooltipParams.TooltipLocalizedString();
    data.TermParameters = tooltipParams.LocalizationParams();
    ShowTooltip(tooltipParams, {data});
}

void TooltipSystem::ShowTooltip(const TooltipParams& tooltipParams,
                                const std::vector<TooltipData>& tooltipDatas) {
    if (_view == nullptr) {
        platform::Log::Warning("TooltipSystem", "ShowTooltip", "no tooltip view; nothing shown");
        return;
    }
    _view->ShowTooltip(tooltipParams, tooltipDatas);
}

void TooltipSystem::HideTooltip() {
    if (_view != nullptr) {
        _view->HideTooltip();
    }
}

}  // namespace Dravik::Tooltips
