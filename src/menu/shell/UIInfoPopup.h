// The info popup's view: a short styled message that hides after its duration of scaled game time
// or on a tap of its close button, whichever comes first. A show cancelled by the caller, or ended
// by the popup being disabled or destroyed, ends as cancelled without its hide step. Parts:
// "panel" (body image), "panel/text", "panel/close" (button), "panel/line_top" and "panel/line_bottom".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "menu/shell/InfoPopupStylesConfig.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Image;
class Popup;
class Text;
}  // namespace platform

namespace brevok::Menu {

class UIInfoPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIInfoPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Shows text in style until duration seconds of game time pass or the close button is tapped.
    platform::Task<void> Show(std::string text, float duration, InfoPopupStyle style,
                              platform::CancellationToken token = {});
    [[nodiscard]] std::string ShownText() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetupStyle(const InfoPopupStyle& style);
    void Hide();

    platform::Ref<platform::Popup> _popup;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::Text> _infoText;
    platform::Ref<platform::Image> _mainGradient;
    platform::Ref<platform::Image> _lineTop;
    platform::Ref<platform::Image> _lineBottom;
    std::optional<platform::TaskCompletionSource<void>> _showCS;
    platform::CancellationTokenSource _lifetime;
    platform::CancellationTokenSource _linkedCTS;
    platform::SubscriptionId _closeClicked = 0;
};

}  // namespace brevok::Menu
