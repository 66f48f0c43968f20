// The album rules ("UIAlbumRulesPopup"): pages and pictures are the template's content. Show ends
// when the popup starts hiding; a newer Show cancels the earlier wait. Parts: a Popup on the same
// object (closed by its template's close button).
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

namespace brevok::App::Albums::UI {

class UIAlbumRulesPopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIAlbumRulesPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    platform::Task<void> Show();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Popup> _uiPopup;
    std::optional<platform::TaskCompletionSource<void>> _showCompletionSource;
    platform::SubscriptionId _hideStarted = 0;
};

}  // namespace brevok::App::Albums::UI
