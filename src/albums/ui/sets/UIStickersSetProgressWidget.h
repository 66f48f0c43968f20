// A set's unlocked-of-total stickers on an album progress bar. IsCompleted holds once every sticker
// is unlocked, so a set without stickers counts as completed here (the bar's own completed look
// needs a total above 0). Template field: "slider" (UIAlbumProgressSlider).
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace brevok::App::Albums {
class StickersSetRuntimeData;
}

namespace brevok::App::Albums::UI {

class UIAlbumProgressSlider;

class UIStickersSetProgressWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] int UnlockedStickersCount() const { return _unlockedStickersCount; }
    [[nodiscard]] int TotalStickersCount() const { return _totalStickersCount; }
    [[nodiscard]] bool IsCompleted() const { return _unlockedStickersCount >= _totalStickersCount; }

    // Counts the set's stickers and shows them at once.
    void SetData(const StickersSetRuntimeData& data);
    // Shows 0 of 0; the two counts keep their values.
    void ResetProgress();
    // Counts as SetData does, then animates the bar to them; ends early when token is cancelled.
    platform::Task<void> DOSetData(const StickersSetRuntimeData& data, float duration,
                                   platform::Ease progressEase, platform::CancellationToken token);

private:
    platform::Ref<UIAlbumProgressSlider> _albumProgressSlider;
    int _unlockedStickersCount = 0;
    int _totalStickersCount = 0;
};

}  // namespace brevok::App::Albums::UI
