// The progress bar fed with a whole album: the unlocked stickers of all sets out of all stickers.
// Template field: "albumProgressSlider" (a node with UIAlbumProgressSlider).
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::App::Albums {
class AlbumRuntimeData;
}

namespace brevok::App::Albums::UI {

class UIAlbumProgressSlider;

class UIAlbumProgressWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Shows the album's counts at once.
    void SetData(const AlbumRuntimeData& album);
    // Shows 0 of 0.
    void ResetProgress();
    // Animates to the album's counts (UIAlbumProgressSlider::DOSetData).
    platform::Task<void> SetDataAnimatedAsync(const AlbumRuntimeData& album, float duration,
                                              platform::Ease progressEase,
                                              platform::CancellationToken token = {});

    [[nodiscard]] UIAlbumProgressSlider* Slider() const { return _albumProgressSlider.Get(); }

private:
    platform::Ref<UIAlbumProgressSlider> _albumProgressSlider;
};

}  // namespace brevok::App::Albums::UI
