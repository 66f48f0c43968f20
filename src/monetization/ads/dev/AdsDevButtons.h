// The ads page's two requests as a small canvas ("AdsDevCanvas/AdsDevButtons/rewarded" and
// ".../interstitial"), for development runs that no hand clicks (headless, or played by an input
// script), where the panel cannot be used but a script can tap. Each button can be pressed only while its ad
// is ready, so a script's tap waits for the ads to load. Bound only for such runs. Main thread only.
#pragma once

#include <string_view>

#include "monetization/ads/dev/AdsTestAds.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace Dravik::Ads {

class AdsDevButtons final : public platform::di::IInitializable,
                            public platform::di::ITickable,
                            public platform::di::IDisposable {
public:
    static constexpr std::string_view TemplateKey = "ui/ads/dev_buttons";
    static constexpr std::string_view CanvasName = "AdsDevCanvas";

    using Inject = platform::di::Inject<AdsTestAds&, platform::UiSystem&, platform::SceneManager&>;
    AdsDevButtons(AdsTestAds& testAds, platform::UiSystem& ui, platform::SceneManager& scenes)
        : _testAds(testAds), _ui(ui), _scenes(scenes) {}
    AdsDevButtons(const AdsDevButtons&) = delete;
    AdsDevButtons& operator=(const AdsDevButtons&) = delete;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    platform::Button* _rewarded = nullptr;
    platform::Button* _interstitial = nullptr;
    bool _rewardedReady = true;
    bool _interstitialReady = true;

    AdsTestAds& _testAds;
    platform::UiSystem& _ui;
    platform::SceneManager& _scenes;
    platform::Ref<platform::GameObject> _canvas;
};

}  // namespace Dravik::Ads
