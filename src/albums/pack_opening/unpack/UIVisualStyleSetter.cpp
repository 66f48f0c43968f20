/*
 * Copies the four sprite names of a style onto the pack's images, one by one and independently of
 * each other.
 */
#include "albums/pack_opening/unpack/UIVisualStyleSetter.h"

#include "albums/core/config/AlbumsConfig.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/ui/Image.h"

namespace brevok::App::Albums::PackOpening {

namespace {

// An empty image reference is passed over, so a template may leave out a part, for example the
// back, and the other three still change.
void SetSprite(const platform::Ref<platform::Image>& image, const std::string& sprite) {
    if (platform::Image* target = image.Get()) {
        target->SetSpriteName(sprite);
    }
}

}  // namespace

void UIVisualStyleSetter::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UIVisualStyleSetter>("UIVisualStyleSetter")
        .Field("basePackImage", &UIVisualStyleSetter::_basePackImage)
        .Field("baseBackPackImage", &UIVisualStyleSetter::_baseBackPackImage)
        .Field("topClosedPackImage", &UIVisualStyleSetter::_topClosedPackImage)
        .Field("topOpenedPackImage", &UIVisualStyleSetter::_topOpenedPackImage);
}

// The style is only read during this call and no reference to it is kept, so a later change to the
// config shows only after another SetStyle.
void UIVisualStyleSetter::SetStyle(const StickersPackStyleConfig& style) {
    SetSprite(_basePackImage, style.BasePackSprite());
    SetSprite(_baseBackPackImage, style.BaseBackPackSprite());
    SetSprite(_topClosedPackImage, style.ClosedPackSprite());
    SetSprite(_topOpenedPackImage, style.OpenedPackSprite());
}

}  // namespace brevok::App::Albums::PackOpening
