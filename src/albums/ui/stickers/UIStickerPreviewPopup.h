// The sticker preview ("UIStickerPreviewPopup"): the sticker's large card, and, for a sticker not
// yet viewed, the new-sticker effects and the sound "album_new_card". Show ends when the popup
// starts hiding, or cancelled (OperationCanceledError) when the popup is disabled first. The popup
// changes no saved data: whoever opens it marks the sticker viewed afterwards. Template fields:
// "stickerCard" (a node with UIStickerCard), "newStickerFXContainer" (node).
#pragma once

#include <optional>
#include <string_view>

#include "albums/core/data/StickerRuntimeData.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Popup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
struct StickerConfig;
}

namespace brevok::App::Albums::UI {

class UIStickerCard;

class UIStickerPreviewPopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIStickerPreviewPopup";
    static constexpr std::string_view NewStickerSound = "album_new_card";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Shows the sticker and the popup; the task ends when the popup starts hiding.
    platform::Task<void> Show(const StickerConfig& config, const StickerRuntimeData& data);

    [[nodiscard]] UIStickerCard* StickerCard() const { return _stickerCard.Get(); }
    [[nodiscard]] bool AreNewStickerEffectsShown() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Popup> _popup;
    platform::Ref<UIStickerCard> _stickerCard;
    platform::Ref<platform::GameObject> _newStickerFXContainer;
    std::optional<platform::TaskCompletionSource<void>> _showCompletionSource;
    platform::SubscriptionId _hideStarted = 0;
};

}  // namespace brevok::App::Albums::UI
