// The open-packs button of the album screen: the number of queued packs and the icon of the head
// pack's style, shown while packs wait and hidden otherwise (with its animation on queue changes,
// at once when it starts). A tap hides it, raises OpenButtonClicked once and locks it for the open
// flow: further taps and queue changes leave it alone until NotifyOpenFlowCompleted, which the
// album screen calls when its flow has ended, whatever the outcome. Active once both injected and
// enabled. Template fields: "uiContainer" (a node with a View), "openButton", "packIcon" (Image),
// "countText".
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Image;
class Text;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
class AlbumsStickerPackQueueStorage;
class AlbumStickersPackStyleProvider;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIOpenStickerPacksButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(AlbumsStickerPackQueueStorage& queueStorage,
                   AlbumStickersPackStyleProvider& styleProvider);

    // Unlocks after an open flow and refreshes with animation.
    void NotifyOpenFlowCompleted();
    void RefreshPanelState(bool hasAny, bool animated);
    // What a tap does (the button's handler); public for scripted runs.
    void OnOpenButtonClicked();

    [[nodiscard]] bool IsPanelHiddenByOpenFlow() const { return _isPanelHiddenByOpenFlow; }
    [[nodiscard]] bool IsPanelShown() const;

    platform::Event<> OpenButtonClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Activate();
    void Refresh(int count, bool animated);
    void OnQueueCountChanged(int count);
    void UnsubscribeQueue();

    platform::Ref<platform::View> _uiContainer;
    platform::Ref<platform::Button> _openButton;
    platform::Ref<platform::Image> _packIconImage;
    platform::Ref<platform::Text> _countText;
    AlbumsStickerPackQueueStorage* _queueStorage = nullptr;
    AlbumStickersPackStyleProvider* _styleProvider = nullptr;
    platform::SubscriptionId _queueCountChanged = 0;
    platform::SubscriptionId _openClicked = 0;
    bool _queueSubscribed = false;
    bool _buttonSubscribed = false;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _isPanelHiddenByOpenFlow = false;
};

}  // namespace brevok::App::Albums::UI
