// The interstitial shown at the next menu entry after a result screen; its pacing rules land with
// the ads pacing, until then a request files nothing.
#pragma once

#include <string_view>

namespace brevok::Menu {

class IShowInterstitialOnLevelLoadService {
public:
    virtual ~IShowInterstitialOnLevelLoadService() = default;
    virtual void AddRequestToShow(std::string_view placement) = 0;
};

}  // namespace brevok::Menu
