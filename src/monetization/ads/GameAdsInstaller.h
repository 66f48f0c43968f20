// The game's ads as the app installs them: the ads library with the no-ads flag, the mediation
// adapter, the pre-bid network, the ads analytics and the developer tools, then the rewarded-ad
// service. withOverlay: the window shows the "test ad" overlay; devButtons: a scripted
// development run gets the developer page's requests as buttons.
#pragma once

#include "monetization/ads/configs/AdsSettings.h"
#include "platform/di/Installer.h"

namespace Dravik::Ads {

class GameAdsInstaller final : public platform::di::IInstaller {
public:
    GameAdsInstaller(AdsSettings settings, bool withOverlay, bool devButtons)
        : _settings(std::move(settings)), _withOverlay(withOverlay), _devButtons(devButtons) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    AdsSettings _settings;
    bool _withOverlay;
    bool _devButtons;
};

}  // namespace Dravik::Ads
