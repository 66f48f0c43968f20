// The GDPR window's header of logos: a big company logo alone, or a small logo with a top image
// above it, or nothing. Works on the named parts under the header node: container, big_logo,
// small_logo, small_logo_extra_space, top_image.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"

namespace Kelvo {

class HeaderBlockController {
public:
    // header: the window's header node; parts it lacks are logged and skipped.
    explicit HeaderBlockController(platform::GameObject& header) : _header(header) {}

    // logo, topImage: sprite names; empty means none.
    void Setup(const std::string& logo, const std::string& topImage);
    [[nodiscard]] bool HasCompanyLogo() const { return _hasCompanyLogo; }
    [[nodiscard]] bool IsBigCompanyLogo() const { return _isBigCompanyLogo; }

private:
    platform::GameObject& _header;
    bool _hasCompanyLogo = false;
    bool _isBigCompanyLogo = false;
};

}  // namespace Kelvo
