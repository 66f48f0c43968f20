// Screenshots of the interface in each language, for translators: what the pass offers and the one
// thing it needs of the ads (the banner would cover the bottom of every capture).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dravik::Localization {

class IScreenshotService {
public:
    virtual ~IScreenshotService() = default;
    // Captures the screen in that language into "Screenshots" of the data folder; ignored while a
    // pass runs.
    virtual void MakeScreenshot(const std::string& language) = 0;
    // The same for each language in order; the pass ends in the language it began in.
    virtual void MakeScreenshots(const std::vector<std::string>& languages) = 0;
};

class IScreenshotBanner {
public:
    virtual ~IScreenshotBanner() = default;
    virtual void HideBanner() = 0;
    // Shows the banner again for the placement (empty: the default one).
    virtual void ShowBanner(std::string_view placement) = 0;
};

}  // namespace Dravik::Localization
