// The main menu's region rush button (MenuCanvas/MainMenu/region_rush): shown only while the event
// is active, with three faces that re-evaluate the race on every activation, start and
// rewards-collected change. The active face (started or rewards waiting) and the inactive face (a
// stage to start) open the race on a tap with the placement "click"; the start face only shows.
// Template fields: widgets (the faces), showHideCanvasGroup; faces: button, canvasGroup.
#pragma once

#include <vector>

#include "menu/ui_kit/UIBaseSecondaryButton.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
}  // namespace platform

namespace brevok::RegionRush {
class RegionRushProvider;
}

namespace brevok::RegionRush::UI {

class RegionRushOpenService;

class UIBaseRegionRushOpenButtonWidget : public platform::Component {
public:
    virtual void OnActivationStateChanged(bool) {}
    virtual void OnStartedStageChanged(bool) {}
    virtual void OnRewardsCollected() {}
};

class UIRegionRushOpenButton final : public UIKit::UIBaseSecondaryButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshAll();
    void RefreshVisibility();

    std::vector<platform::Ref<UIBaseRegionRushOpenButtonWidget>> _widgets;
    RegionRushProvider* _regionRushProvider = nullptr;
    bool _awake = false;
    platform::SubscriptionId _activeChanged = 0;
    platform::SubscriptionId _startedChanged = 0;
    platform::SubscriptionId _rewardsCollected = 0;
};

// The tapping faces: shown when ShownFor says so for the current race, open the race on a tap.
class UIRegionRushOpenButtonTapStateWidget : public UIBaseRegionRushOpenButtonWidget {
public:
    void Construct(RegionRushProvider& provider, RegionRushOpenService& openService);

    void OnActivationStateChanged(bool) override { Refresh(); }
    void OnStartedStageChanged(bool) override { Refresh(); }
    void OnRewardsCollected() override { Refresh(); }

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        registration.Field("button", &UIRegionRushOpenButtonTapStateWidget::_button)
            .Field("canvasGroup", &UIRegionRushOpenButtonTapStateWidget::_canvasGroup);
    }
    [[nodiscard]] virtual bool ShownFor(const RegionRushProvider& provider) const = 0;
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    platform::Ref<platform::Button> _button;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    RegionRushProvider* _regionRushProvider = nullptr;
    RegionRushOpenService* _openService = nullptr;
    platform::SubscriptionId _clicked = 0;
};

// Active and (started or rewards waiting).
class UIRegionRushOpenButtonActiveStateWidget final : public UIRegionRushOpenButtonTapStateWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    [[nodiscard]] bool ShownFor(const RegionRushProvider& provider) const override;
};

// Active, not started and nothing to collect.
class UIRegionRushOpenButtonInactiveStateWidget final : public UIRegionRushOpenButtonTapStateWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    [[nodiscard]] bool ShownFor(const RegionRushProvider& provider) const override;
};

// Active, not started and nothing to collect; no button.
class UIRegionRushOpenButtonStartStateWidget final : public UIBaseRegionRushOpenButtonWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider);

    void OnActivationStateChanged(bool) override { Refresh(); }
    void OnStartedStageChanged(bool) override { Refresh(); }
    void OnRewardsCollected() override { Refresh(); }

private:
    void Refresh();

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    RegionRushProvider* _regionRushProvider = nullptr;
};

}  // namespace brevok::RegionRush::UI
