/*
 * Connects the provider's activation, start and rewards events to the button's faces, and sets the
 * button's own visibility from the provider. Awake subscribes and then pushes the present state
 * once through RefreshAll. From there each event is passed to the faces, which ignore the flag
 * they are handed and ask the provider again in their Refresh. A tap on one of the tapping faces
 * goes to the open service. Construct has to run before Awake on the main button, and OnDestroy
 * takes back the subscriptions made in Awake.
 */
#include "pvp/region_rush/ui/UIRegionRushOpenButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"
#include "pvp/region_rush/ui/RegionRushCanvasGroup.h"
#include "pvp/region_rush/ui/RegionRushOpenService.h"

namespace brevok::RegionRush::UI {

namespace {
constexpr std::string_view Click = "click";
}

void UIRegionRushOpenButton::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIRegionRushOpenButton>(registry, "UIRegionRushOpenButton");
    RegisterFields(registration);
    registration.Field("widgets", &UIRegionRushOpenButton::_widgets);
}

// Keeps a plain pointer without owning it, so the provider has to outlive this button: OnDestroy
// still reaches the events through it.
void UIRegionRushOpenButton::Construct(RegionRushProvider& provider) {
    _regionRushProvider = &provider;
}

void UIRegionRushOpenButton::Awake() {
    // A second run would overwrite the stored subscription ids, and the first handlers could then
    // no longer be removed. Without a provider nothing is subscribed and _awake stays false, which
    // OnDestroy relies on.
    if (_regionRushProvider == nullptr || _awake) {
        return;
    }
    _awake = true;
    IRegionRushActivationState& activation = _regionRushProvider->ActivationStateProvider();
    // The handler captures this, so its id is kept for OnDestroy. Faces are told first and the
    // button's own visibility follows; empty widget references are skipped.
    _activeChanged = activation.ActiveStateChanged.Subscribe([this](bool isActive) {
        for (auto& widget : _widgets) {
            if (UIBaseRegionRushOpenButtonWidget* face = widget.Get()) {
                face->OnActivationStateChanged(isActive);
            }
        }
        RefreshVisibility();
    });
    _startedChanged = activation.StartedStateChanged.Subscribe([this](bool isStarted) {
        for (auto& widget : _widgets) {
            if (UIBaseRegionRushOpenButtonWidget* face = widget.Get()) {
                face->OnStartedStageChanged(isStarted);
            }
        }
        RefreshVisibility();
    });
    // No RefreshVisibility here: the button's visibility depends on the active state alone, while
    // the faces also depend on whether rewards wait.
    _rewardsCollected = _regionRushProvider->RewardsState().RewardsCollected.Subscribe([this] {
        for (auto& widget : _widgets) {
            if (UIBaseRegionRushOpenButtonWidget* face = widget.Get()) {
                face->OnRewardsCollected();
            }
        }
    });
    // Brings faces and visibility in line with the present state, without waiting for an event to
    // be raised.
    RefreshAll();
}

void UIRegionRushOpenButton::OnDestroy() {
    // Mirrors the guard in Awake: the ids hold real subscriptions only once _awake is set.
    if (_regionRushProvider == nullptr || !_awake) {
        return;
    }
    IRegionRushActivationState& activation = _regionRushProvider->ActivationStateProvider();
    activation.ActiveStateChanged.Unsubscribe(_activeChanged);
    activation.StartedStateChanged.Unsubscribe(_startedChanged);
    _regionRushProvider->RewardsState().RewardsCollected.Unsubscribe(_rewardsCollected);
}

// Calls the same two face methods as the event handlers, so a face needs no separate setup path.
// Both flags are read once before the loop, so every face gets the same values.
void UIRegionRushOpenButton::RefreshAll() {
    const bool active = _regionRushProvider->IsSystemActive();
    const bool started = _regionRushProvider->IsSystemStarted();
    for (auto& widget : _widgets) {
        if (UIBaseRegionRushOpenButtonWidget* face = widget.Get()) {
            face->OnActivationStateChanged(active);
            face->OnStartedStageChanged(started);
        }
    }
    RefreshVisibility();
}

// Reads the provider instead of taking the event's flag, so the start handler, whose flag means
// something else, can share it.
void UIRegionRushOpenButton::RefreshVisibility() {
    ChangeActiveState(_regionRushProvider->IsSystemActive(), false);
}

void UIRegionRushOpenButtonTapStateWidget::Construct(RegionRushProvider& provider,
                                                     RegionRushOpenService& openService) {
    _regionRushProvider = &provider;
    _openService = &openService;
}

void UIRegionRushOpenButtonTapStateWidget::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] {
            // The service is looked at when the tap comes, not when subscribing, so a tap without
            // an injected service does nothing.
            if (_openService != nullptr) {
                _openService->Open(Click);
            }
        });
    }
}

void UIRegionRushOpenButtonTapStateWidget::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Combines the face's own ShownFor rule with the shared canvas group. Until a provider is injected
// the canvas group is left as the template has it.
void UIRegionRushOpenButtonTapStateWidget::Refresh() {
    if (_regionRushProvider != nullptr) {
        ShowCanvasGroup(_canvasGroup.Get(), ShownFor(*_regionRushProvider));
    }
}

void UIRegionRushOpenButtonActiveStateWidget::Register(platform::ComponentRegistry& registry,
                                                       platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIRegionRushOpenButtonActiveStateWidget>(
        registry, "UIRegionRushOpenButtonActiveStateWidget");
    RegisterFields(registration);
}

// Waiting rewards keep this face up after the race has stopped: active, not started and rewards to
// collect gives true here and false for the inactive face.
bool UIRegionRushOpenButtonActiveStateWidget::ShownFor(const RegionRushProvider& provider) const {
    return provider.IsSystemActive() && (provider.IsSystemStarted() || provider.CanCollectStageRewards());
}

void UIRegionRushOpenButtonInactiveStateWidget::Register(platform::ComponentRegistry& registry,
                                                         platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIRegionRushOpenButtonInactiveStateWidget>(
        registry, "UIRegionRushOpenButtonInactiveStateWidget");
    RegisterFields(registration);
}

// The exact opposite of the active face's rule while the event is active, so one of the two is
// shown and the other is not. When the event is inactive both return false. A change to one
// condition needs the matching change in the other.
bool UIRegionRushOpenButtonInactiveStateWidget::ShownFor(const RegionRushProvider& provider) const {
    return provider.IsSystemActive() && !provider.IsSystemStarted() && !provider.CanCollectStageRewards();
}

void UIRegionRushOpenButtonStartStateWidget::Register(platform::ComponentRegistry& registry,
                                                      platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushOpenButtonStartStateWidget>(registry, "UIRegionRushOpenButtonStartStateWidget")
        .Field("canvasGroup", &UIRegionRushOpenButtonStartStateWidget::_canvasGroup);
}

void UIRegionRushOpenButtonStartStateWidget::Construct(RegionRushProvider& provider) {
    _regionRushProvider = &provider;
}

// Uses the same condition as the inactive face, so the two appear and disappear together. It is
// spelled out here because this face does not derive from the tapping widget and has no ShownFor.
void UIRegionRushOpenButtonStartStateWidget::Refresh() {
    if (_regionRushProvider == nullptr) {
        return;
    }
    const RegionRushProvider& provider = *_regionRushProvider;
    ShowCanvasGroup(_canvasGroup.Get(), provider.IsSystemActive() && !provider.IsSystemStarted() &&
                                            !provider.CanCollectStageRewards());
}

}  // namespace brevok::RegionRush::UI
