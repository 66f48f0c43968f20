/*
 * Setup picks one of three header layouts from which of the two sprite names are empty, then
 * switches the template's nodes to match and assigns the sprites.
 */
#include "monetization/consent/window/HeaderBlockController.h"

#include "platform/ui/FindPart.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Kelvo {
namespace {

// A missing node is logged and skipped, so the rest of the layout is still applied.
void SetActive(platform::GameObject& root, std::string_view path, bool active) {
    if (platform::GameObject* node = root.Find(path)) {
        node->SetActive(active);
    } else {
        platform::Log::Warning("HeaderBlockController", "Setup",
                               root.Path() + ": no node '" + std::string(path) + "'");
    }
}

void SetSprite(platform::GameObject& root, std::string_view path, const std::string& sprite) {
    if (auto* image = platform::FindPart<platform::Image>(root, path)) {
        image->SetSpriteName(sprite);
    }
}

}  // namespace

void HeaderBlockController::Setup(const std::string& logo, const std::string& topImage) {
    _hasCompanyLogo = !logo.empty();
    // A logo without a top image is shown big; a logo with one is shown small beside it; without a
    // logo the whole header is hidden, even if a top image is given.
    _isBigCompanyLogo = _hasCompanyLogo && topImage.empty();
    _header.SetActive(_hasCompanyLogo);
    // The child nodes can stay as they are, since their parent is now inactive.
    if (!_hasCompanyLogo) {
        return;
    }
    SetActive(_header, "big_logo", _isBigCompanyLogo);
    SetActive(_header, "small_logo", !_isBigCompanyLogo);
    SetActive(_header, "small_logo_extra_space", !_isBigCompanyLogo);
    SetActive(_header, "top_image", !_isBigCompanyLogo);
    if (_isBigCompanyLogo) {
        SetSprite(_header, "big_logo", logo);
    } else {
        SetSprite(_header, "small_logo", logo);
        SetSprite(_header, "top_image", topImage);
    }
}

}  // namespace Kelvo
