// The album that ended ("UIAlbumExpirationPopup"): its final progress of all stickers. Show ends
// when the popup has finished hiding; a newer Show cancels the earlier wait. Parts: a Popup on the
// same object; template field "progressWidget" (UIAlbumProgressWidget).
#pragma once

#include <optional>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
}
namespace brevok::App::Albums {
class AlbumRuntimeData;
}

namespace brevok::App::Albums::UI {

class UIAlbumProgressWidget;

class UIAlbumExpirationPopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIAlbumExpirationPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    platform::Task<void> Show(const AlbumRuntimeData& album);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<UIAlbumProgressWidget> _albumProgressWidget;
    std::optional<platform::TaskCompletionSource<void>> _showCompletionSource;
    platform::SubscriptionId _hideFinished = 0;
};

}  // namespace brevok::App::Albums::UI
