// Speech-bubble tooltips next to UI elements: at most one on screen, a newer one replaces it, and it
// slides and fades in, stays, fades out and goes back to the pool. Callers use this service; the
// tooltip view of the menu scene registers itself as the one that draws (until then a show is
// logged and dropped). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "menu/ui_kit/TooltipData.h"

namespace Dravik::Tooltips {

class ITooltipView {
public:
    virtual ~ITooltipView() = default;
    virtual void ShowTooltip(const TooltipParams& params, const std::vector<TooltipData>& datas) = 0;
    virtual void HideTooltip() = 0;
    [[nodiscard]] virtual bool IsShowingTooltip() const = 0;
};

// The templates of the bubble and of one entry row.
struct TooltipsConfig {
    std::string _tooltipTemplate = "ui/menu/tooltip";
    std::string _entryTemplate = "ui/menu/tooltip_entry";
    [[nodiscard]] const std::string& TooltipTemplate() const { return _tooltipTemplate; }
    [[nodiscard]] const std::string& EntryTemplate() const { return _entryTemplate; }
};

class TooltipSystem final {
public:
    TooltipSystem() = default;
    TooltipSystem(const TooltipSystem&) = delete;
    TooltipSystem& operator=(const TooltipSystem&) = delete;

    // One entry: the params' term with its parameters.
    void ShowTooltip(const TooltipParams& tooltipParams);
    // Several entries, in order.
    void ShowTooltip(const TooltipParams& tooltipParams, const std::vector<TooltipData>& tooltipDatas);
    void HideTooltip();
    [[nodiscard]] bool IsShowingTooltip() const { return _view != nullptr && _view->IsShowingTooltip(); }

    // The view that draws; null detaches it.
    void SetView(ITooltipView* view) { _view = view; }
    [[nodiscard]] ITooltipView* View() const { return _view; }

private:
    ITooltipView* _view = nullptr;
};

}  // namespace Dravik::Tooltips
