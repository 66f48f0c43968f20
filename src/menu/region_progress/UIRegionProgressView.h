// A place in a menu screen for one region bar. It is registered with the views registry exactly
// while it is enabled and injected (whichever comes last); disabling it unregisters it and destroys
// its bar, so it gets a fresh bar when the display flow next draws it. Template field:
// progressBarParent (node path; empty is this node). Main thread only.
#pragma once

#include "menu/region_progress/IRegionProgressView.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::RegionProgress {

class UIRegionProgressBarEntity;
class UIRegionProgressViewsContainer;

class UIRegionProgressView final : public platform::Component, public IRegionProgressView {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(UIRegionProgressViewsContainer& viewsContainer);

    [[nodiscard]] bool Exists() const override { return !IsDestroyed(); }
    void Setup(UIRegionProgressBarFactory& barFactory, UIRegionProgressBarLevelFactory& levelFactory) override;
    void Show(const RegionProgressDataContainer& data) override;
    void Hide();
    void DespawnCurrentProgressBar() override;

    platform::Task<> PlayProgressAnimationAsync(float fromProgress, float toProgress, float duration,
                                                platform::CancellationToken token) override;
    platform::Task<> PlayLevelCompletedAsync(int index, float duration, platform::CancellationToken token) override;
    platform::Task<> PlayLevelCurrentAsync(int index, float duration, platform::CancellationToken token) override;
    // Spawns the new region's bar invisible and cross-fades to it; when the swap does not finish
    // (canceled, failed, the view gone) the new bar is destroyed and the old one stays as it is.
    platform::Task<> PlayProgressBarChangeAsync(RegionProgressDataContainer data, float duration,
                                                platform::CancellationToken token) override;

    // The bar this view shows; null when it has none.
    [[nodiscard]] UIRegionProgressBarEntity* CurrentProgressBar() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] platform::GameObject& ProgressBarParent() const;

    platform::Ref<platform::GameObject> _progressBarParent;
    UIRegionProgressViewsContainer* _viewsContainer = nullptr;
    UIRegionProgressBarFactory* _uiRegionProgressBarFactory = nullptr;
    UIRegionProgressBarLevelFactory* _uiRegionProgressBarLevelFactory = nullptr;
    platform::Ref<UIRegionProgressBarEntity> _uiRegionProgressBarEntity;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _isRegistered = false;
};

}  // namespace brevok::RegionProgress
