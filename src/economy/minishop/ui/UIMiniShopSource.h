// A go-to source: a button leading to a place in the game, drawn with its available look
// ("activeButton", a canvas group) or its unavailable one ("inactiveButton") as the availability
// router answers. A tap asks again: when open it raises NavigationRequested, otherwise it shows a
// tooltip from "tooltipParams" with "offlineTerm" or "lockedByLevelTerm" (parameter "VALUE": the
// unlock level). It follows the router's changes while enabled and injected. Fields also
// "goButton". Main thread only.
#pragma once

#include <string>

#include "economy/minishop/ui/UIBaseMiniShopSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
}  // namespace platform

namespace Dravik::Tooltips {
class TooltipSystem;
class UITooltipParams;
}  // namespace Dravik::Tooltips

namespace brevok::MiniShop {

class MiniShopSourceAvailabilityRouter;
struct MiniShopSourceAvailability;

class UIMiniShopSource final : public UIBaseMiniShopSource {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(MiniShopSourceAvailabilityRouter& router, Dravik::Tooltips::TooltipSystem& tooltips);

    void OnSetup(const MiniShopSourceData& data) override;
    // Whether the available look shows.
    [[nodiscard]] bool ShowsAvailable() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryStartListening();
    void StopListening();
    void Refresh();
    void Apply(const MiniShopSourceAvailability& availability);
    void OnClicked();
    void ShowUnavailableTooltip(const MiniShopSourceAvailability& availability);

    platform::Ref<platform::Button> _goButton;
    platform::Ref<platform::CanvasGroup> _activeButton;
    platform::Ref<platform::CanvasGroup> _inactiveButton;
    platform::Ref<Dravik::Tooltips::UITooltipParams> _tooltipParams;
    std::string _lockedByLevelLocalizedString;
    std::string _offlineLocalizedString;
    MiniShopSourceAvailabilityRouter* _router = nullptr;
    Dravik::Tooltips::TooltipSystem* _tooltips = nullptr;
    bool _isSetup = false;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::MiniShop
