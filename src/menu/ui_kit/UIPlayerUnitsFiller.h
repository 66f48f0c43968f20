// One owner's segment of the battle's force bar: an image in the owner's area colour whose flexible
// width eases toward the owner's fighter count at _fillSpeed of the gap per second. Lives on the
// segment template's root beside its Image and LayoutElement. Main thread only.
#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class Image;
class LayoutElement;
}  // namespace platform

namespace brevok::Gameplays {
struct ColorPalette;
}

namespace brevok::UIKit {

class UIPlayerUnitsFiller final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Colours the segment and aims it at count, starting from no width.
    void Setup(const Gameplays::ColorPalette& colorData, int count);
    // Aims the segment at count.
    void UpdateCount(int count) { _targetAmount = static_cast<float>(count); }
    // Moves the width toward the target by this frame's share of the gap.
    void Advance(float deltaTime);
    [[nodiscard]] static platform::Color GetColor(const Gameplays::ColorPalette& colorData);

    [[nodiscard]] float TargetAmount() const { return _targetAmount; }
    [[nodiscard]] float Width() const { return _width; }

protected:
    void Awake() override;

private:
    platform::Image* _image = nullptr;
    platform::LayoutElement* _layoutElement = nullptr;
    float _fillSpeed = 10.0f;
    float _targetAmount = 0.0f;
    float _width = 0.0f;
};

}  // namespace brevok::UIKit
