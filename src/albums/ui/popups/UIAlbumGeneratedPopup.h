// The new album ("UIAlbumGeneratedPopup"): its completion rewards with the middle one as the grand
// prize. As it starts hiding the album's start pack flies from "rewardSpawnPoint" to the albums tab
// (not waited for); Show ends when the popup has finished hiding. Disabling cancels the wait. Parts:
// a Popup on the same object; template fields "rewardsWidget" (UIAlbumRewardsWidget),
// "rewardSpawnPoint" (rect).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
class RectTransform;
}  // namespace platform
namespace brevok::App::Albums {
struct AlbumGenData;
class StickerPackCollectController;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIAlbumRewardsWidget;

class UIAlbumGeneratedPopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIAlbumGeneratedPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(StickerPackCollectController& stickerPackCollectController);

    platform::Task<void> Show(const AlbumGenData& genData);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnHideStarted();

    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<UIAlbumRewardsWidget> _albumRewardsWidget;
    platform::Ref<platform::RectTransform> _rewardSpawnPoint;
    StickerPackCollectController* _stickerPackCollectController = nullptr;
    std::string _startStickersPackId;
    std::optional<platform::TaskCompletionSource<void>> _hideStartedCS;
    std::optional<platform::TaskCompletionSource<void>> _hideFinishedCS;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
};

}  // namespace brevok::App::Albums::UI
