/*
 * Keeps a go-to button in step with the availability router. Listening needs the component to be
 * both enabled and injected, and stops on disable or destroy. Router changes and taps both fetch a
 * fresh answer and draw it through Apply; a tap then goes on to raise navigation or to show a
 * tooltip chosen by the reason.
 */
#include "economy/minishop/ui/UIMiniShopSource.h"

#include <stdexcept>

#include "economy/minishop/MiniShopSourceAvailabilityRouter.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/core/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::MiniShop {

void UIMiniShopSource::Register(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIMiniShopSource>(registry, "UIMiniShopSource");
    RegisterFields(registration);
    registration.Field("goButton", &UIMiniShopSource::_goButton)
        .Field("activeButton", &UIMiniShopSource::_activeButton)
        .Field("inactiveButton", &UIMiniShopSource::_inactiveButton)
        .Field("tooltipParams", &UIMiniShopSource::_tooltipParams)
        .Field("lockedByLevelTerm", &UIMiniShopSource::_lockedByLevelLocalizedString)
        .Field("offlineTerm", &UIMiniShopSource::_offlineLocalizedString);
}

void UIMiniShopSource::Construct(MiniShopSourceAvailabilityRouter& router,
                                 Dravik::Tooltips::TooltipSystem& tooltips) {
    _router = &router;
    _tooltips = &tooltips;
    _isInjected = true;
    // Injection and enabling may come in either order: each sets its flag and tries, and the later
    // one starts the listening.
    TryStartListening();
}

void UIMiniShopSource::Awake() {
    if (platform::Button* button = _goButton.Get()) {
        _clicked = button->Clicked.Subscribe([this] { OnClicked(); });
    }
}

void UIMiniShopSource::OnEnable() {
    _isEnabled = true;
    TryStartListening();
}

void UIMiniShopSource::OnDisable() {
    _isEnabled = false;
    StopListening();
}

void UIMiniShopSource::OnDestroy() {
    StopListening();
    if (platform::Button* button = _goButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

void UIMiniShopSource::TryStartListening() {
    // A non-zero id marks a running subscription, so repeated calls add no second one.
    if (!_isEnabled || !_isInjected || _changed != 0) {
        return;
    }
    _changed = _router->AvailabilityChanged.Subscribe([this](const std::string& sourceId) {
        // The event names a single source, and others are ignored; case does not matter, so "Shop"
        // refreshes an entry with the id "shop". Before setup there is no entry to compare with.
        if (_isSetup && platform::EqualsIgnoringCase(sourceId, SourceData().SourceId)) {
            Refresh();
        }
    });
    // Changes raised while the component was not listening were missed, so the look is read again
    // at the start.
    if (_isSetup) {
        Refresh();
    }
}

void UIMiniShopSource::StopListening() {
    if (_router != nullptr && _changed != 0) {
        _router->AvailabilityChanged.Unsubscribe(_changed);
    }
    // Zeroing the id lets a later enable subscribe again and makes the second stop, from OnDestroy
    // after OnDisable, do nothing.
    _changed = 0;
}

void UIMiniShopSource::OnSetup(const MiniShopSourceData&) {
    _isSetup = true;
    // Without a router this draws nothing; the refresh in TryStartListening then makes up for it,
    // which is why the flag is set first.
    Refresh();
}

bool UIMiniShopSource::ShowsAvailable() const {
    const platform::CanvasGroup* active = _activeButton.Get();
    // Apply writes an alpha of either 1 or 0, so the midpoint tells the two apart without an exact
    // float comparison. A missing active look counts as not available.
    return active != nullptr && active->Alpha() > 0.5f;
}

void UIMiniShopSource::Refresh() {
    if (_router != nullptr) {
        Apply(_router->GetAvailability(SourceData()));
    }
}

void UIMiniShopSource::Apply(const MiniShopSourceAvailability& availability) {
    if (platform::CanvasGroup* active = _activeButton.Get()) {
        active->SetAlpha(availability.IsAvailable ? 1.0f : 0.0f);
    }
    if (platform::CanvasGroup* inactive = _inactiveButton.Get()) {
        inactive->SetAlpha(availability.IsAvailable ? 0.0f : 1.0f);
    }
}

void UIMiniShopSource::OnClicked() {
    if (_router == nullptr) {
        return;
    }
    // The answer is fetched anew instead of being taken from the drawn look, and applied so that
    // the button agrees with what the tap does.
    const MiniShopSourceAvailability availability = _router->GetAvailability(SourceData());
    Apply(availability);
    if (availability.IsAvailable) {
        InvokeNavigationRequested();
    } else {
        ShowUnavailableTooltip(availability);
    }
}

void UIMiniShopSource::ShowUnavailableTooltip(const MiniShopSourceAvailability& availability) {
    Dravik::Tooltips::UITooltipParams* params = _tooltipParams.Get();
    switch (availability.Reason) {
        case MiniShopSourceUnavailableReason::Offline:
            if (params != nullptr) {
                params->ChangeLocalizedString(_offlineLocalizedString);
            }
            break;
        case MiniShopSourceUnavailableReason::LockedByLevel:
            if (params != nullptr) {
                params->ChangeLocalizedString(_lockedByLevelLocalizedString);
                // The unlock level is passed as text: a Value of 12 fills "VALUE" with "12".
                params->SetLocalizedParameters({{"VALUE", std::to_string(availability.Value)}});
            }
            break;
        // Reasons without a tooltip text end here, even when no tooltip params are set, since the
        // switch runs before that check.
        default:
            throw std::out_of_range("UIMiniShopSource: Reason");
    }
    if (params != nullptr) {
        _tooltips->ShowTooltip(params->Params());
    }
}

}  // namespace brevok::MiniShop
