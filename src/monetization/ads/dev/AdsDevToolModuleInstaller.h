// The ads developer tools: the test requests, the panel page (made only with the panel) and, for
// development runs played by a script, the same requests as tappable buttons.
#pragma once

#include "monetization/ads/core/AdsAssetInstaller.h"

namespace Dravik::Ads {

class AdsDevToolModuleInstaller final : public BaseAdsModuleInstaller {
public:
    explicit AdsDevToolModuleInstaller(bool withButtons = false) : _withButtons(withButtons) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    bool _withButtons;
};

}  // namespace Dravik::Ads
