// The player's emoji picker on the PvP battle screen: a button toggles a horizontal strip of every
// drawing of every emoji of the config. It starts hidden each time it is enabled; shown, it hides
// by itself hidePanelDelay seconds (real time) after it finished showing or after the last scroll
// movement. Picking a drawing sends it as the player's emoji and hides the strip. The show and hide
// tweens target the panel; the auto-hide timer has its own target, so either can be killed alone.
// Fields: paths showPanelButton, emojiChatItemsParent, canvasGroup, containerTransform,
// containerLayoutGroup, containerContentSizeFitter, scrollRect; template key emojiChatItemTemplate;
// seconds showPanelDuration, hidePanelDelay, hidePanelDuration.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class ContentSizeFitter;
class LayoutGroup;
class ObjectPool;
class RectTransform;
class ScrollView;
class TweenManager;
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::Pvp::Emoticons {
class PvpEmoticonsController;
}

namespace brevok::Pvp::Emoticons::UI {

class UIPvpEmojiChatItem;

class UIPvpEmoticonsChatPanel final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PvpEmoticonsController& emoticonsController, platform::TweenManager& tweens,
                   platform::UiSystem& uiSystem, platform::di::Container& container);
    ~UIPvpEmoticonsChatPanel() override;

    // Returns the items to the pool and spawns one per drawing of every emoji, in config order.
    void Setup();
    // At once: scale (0, 1), alpha 0, no raycasts, not interactable; the panel's tweens are killed.
    void Hide();
    // Fades in and grows; then the auto-hide timer starts.
    void PlayShow(bool hideBeforeShow);
    // Fades out and shrinks (over the show's duration); then no raycasts, not interactable.
    void PlayHide();

    [[nodiscard]] bool IsShow() const { return _isShow; }
    [[nodiscard]] const std::vector<UIPvpEmojiChatItem*>& UsedItems() const { return _usedEmoticonsItems; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnShowButtonClicked();
    void OnScrollValueChanged();
    void OnItemClicked(UIPvpEmojiChatItem& item);
    void StartAutoHide();
    platform::Task<void> FreezeLayoutAfterItsPass(platform::CancellationToken token);
    void KillTweens();
    void ReleaseItems();

    platform::Ref<platform::Button> _showPanelButton;
    std::string _emojiChatItemTemplate = "ui/pvp/emoji_chat_item";
    platform::Ref<platform::GameObject> _emojiChatItemsParent;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::RectTransform> _containerTransform;
    platform::Ref<platform::LayoutGroup> _containerLayoutGroup;
    platform::Ref<platform::ContentSizeFitter> _containerContentSizeFitter;
    platform::Ref<platform::ScrollView> _scrollRect;
    float _showPanelDuration = 0.2f;
    float _hidePanelDelay = 3.0f;
    float _hidePanelDuration = 0.15f;

    PvpEmoticonsController* _emoticonsController = nullptr;
    platform::TweenManager* _tweens = nullptr;
    std::unique_ptr<platform::ObjectPool> _pool;
    std::vector<UIPvpEmojiChatItem*> _usedEmoticonsItems;
    std::vector<platform::SubscriptionId> _itemSubscriptions;
    bool _isShow = false;
    // Only the auto-hide timer's tween target.
    char _autoHideHandler = 0;
    platform::SubscriptionId _showClicked = 0;
    platform::SubscriptionId _scrolled = 0;
    bool _listening = false;
    platform::CancellationTokenSource _layoutCall;
};

}  // namespace brevok::Pvp::Emoticons::UI
