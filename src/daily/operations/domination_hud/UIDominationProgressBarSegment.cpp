/*
 * Exposes the segment's image reference to the component registry so that a template can fill it,
 * and passes callers' colours on to that image.
 */
#include "daily/operations/domination_hud/UIDominationProgressBarSegment.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"

namespace brevok::App::DailyOperations::UI {

void UIDominationProgressBarSegment::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIDominationProgressBarSegment>("UIDominationProgressBarSegment")
        .Field("_image", &UIDominationProgressBarSegment::_image);
}

void UIDominationProgressBarSegment::SetVisual(platform::Color color) {
    // The colour is not remembered, so a call made before the image is set has no later effect.
    if (platform::Image* image = _image.Get()) {
        image->SetColor(color);
    }
}

}  // namespace brevok::App::DailyOperations::UI
