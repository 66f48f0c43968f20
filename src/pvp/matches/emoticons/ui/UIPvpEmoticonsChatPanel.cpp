/*
 * Runs the picker strip on pooled items, a pair of show and hide tweens, an auto-hide delay and a
 * one-off layout step. Construct has to come first: it builds the pool that Setup spawns from.
 * Enabling then fills the strip, gives it one layout pass and hides it, after which the button, a
 * picked item or the end of the delay leads to PlayShow or PlayHide. Those two set _isShow before
 * their tweens start, so it tells where the strip is heading, not what is on screen.
 */
#include "pvp/matches/emoticons/ui/UIPvpEmoticonsChatPanel.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "pvp/matches/emoticons/PvpEmoticonsController.h"
#include "pvp/matches/emoticons/ui/UIPvpEmojiChatItem.h"

namespace brevok::Pvp::Emoticons::UI {

void UIPvpEmoticonsChatPanel::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpEmoticonsChatPanel>(registry, "UIPvpEmoticonsChatPanel")
        .Field("showPanelButton", &UIPvpEmoticonsChatPanel::_showPanelButton)
        .Field("emojiChatItemTemplate", &UIPvpEmoticonsChatPanel::_emojiChatItemTemplate)
        .Field("emojiChatItemsParent", &UIPvpEmoticonsChatPanel::_emojiChatItemsParent)
        .Field("canvasGroup", &UIPvpEmoticonsChatPanel::_canvasGroup)
        .Field("containerTransform", &UIPvpEmoticonsChatPanel::_containerTransform)
        .Field("containerLayoutGroup", &UIPvpEmoticonsChatPanel::_containerLayoutGroup)
        .Field("containerContentSizeFitter", &UIPvpEmoticonsChatPanel::_containerContentSizeFitter)
        .Field("scrollRect", &UIPvpEmoticonsChatPanel::_scrollRect)
        .Field("showPanelDuration", &UIPvpEmoticonsChatPanel::_showPanelDuration)
        .Field("hidePanelDelay", &UIPvpEmoticonsChatPanel::_hidePanelDelay)
        .Field("hidePanelDuration", &UIPvpEmoticonsChatPanel::_hidePanelDuration);
}

void UIPvpEmoticonsChatPanel::Construct(PvpEmoticonsController& emoticonsController,
                                        platform::TweenManager& tweens, platform::UiSystem& uiSystem,
                                        platform::di::Container& container) {
    _emoticonsController = &emoticonsController;
    _tweens = &tweens;
    platform::UiSystem* system = &uiSystem;
    platform::di::Container* injector = &container;
    // The factory captures the two services and not this. It needs a parent to build under and
    // gives null without one, which Setup meets by skipping the item.
    _pool = std::make_unique<platform::ObjectPool>(
        GetGameObject().GetScene(),
        [system, injector](std::string_view key, platform::GameObject* parent) -> platform::GameObject* {
            return parent != nullptr ? system->Instantiate(key, *parent, injector) : nullptr;
        });
    // Zero stands for not subscribed, so a repeated Construct does not make one click count twice.
    if (platform::Button* button = _showPanelButton.Get(); button != nullptr && _showClicked == 0) {
        _showClicked = button->Clicked.Subscribe([this] { OnShowButtonClicked(); });
    }
    // Injected after the object came alive: the enable steps were skipped then.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

UIPvpEmoticonsChatPanel::~UIPvpEmoticonsChatPanel() = default;

void UIPvpEmoticonsChatPanel::OnEnable() {
    // Enabled before injection: there is nothing to fill the strip from yet, and Construct calls
    // this again.
    if (_emoticonsController == nullptr) {
        return;
    }
    Setup();
    platform::LayoutGroup* layout = _containerLayoutGroup.Get();
    platform::ContentSizeFitter* fitter = _containerContentSizeFitter.Get();
    // The layout step of the previous enabling switched both off, so they must be on again for the
    // new items to be placed.
    if (layout != nullptr) {
        layout->SetEnabled(true);
    }
    if (fitter != nullptr) {
        fitter->SetEnabled(true);
    }
    // The strip is laid out by the next layout pass (the frame's draw), then left alone, centred;
    // Hide below does not cancel that step.
    _layoutCall.Cancel();
    // A cancelled source stays cancelled, so the new wait needs a fresh one. The earlier wait, if
    // still pending, ends in its catch and does not freeze the layout too soon.
    _layoutCall = platform::CancellationTokenSource();
    FreezeLayoutAfterItsPass(_layoutCall.Token()).Forget();
    if (platform::ScrollView* scroll = _scrollRect.Get(); scroll != nullptr && !_listening) {
        _scrolled = scroll->ValueChanged.Subscribe([this](glm::vec2) { OnScrollValueChanged(); });
        _listening = true;
    }
    Hide();
}

void UIPvpEmoticonsChatPanel::OnDisable() {
    KillTweens();
    if (platform::ScrollView* scroll = _scrollRect.Get(); scroll != nullptr && _listening) {
        scroll->ValueChanged.Unsubscribe(_scrolled);
    }
    _listening = false;
}

// Waits for the end of the frame, then turns the layout parts off and centres the scroll. The
// parts are looked up after the wait, since they may have gone in the meantime.
platform::Task<void> UIPvpEmoticonsChatPanel::FreezeLayoutAfterItsPass(platform::CancellationToken token) {
    try {
        co_await platform::WaitEndOfFrame(token);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    if (platform::LayoutGroup* group = _containerLayoutGroup.Get()) {
        group->SetEnabled(false);
    }
    if (platform::ContentSizeFitter* size = _containerContentSizeFitter.Get()) {
        size->SetEnabled(false);
    }
    platform::ScrollView* scroll = _scrollRect.Get();
    platform::RectTransform* container = _containerTransform.Get();
    if (scroll == nullptr) {
        co_return;
    }
    // The scroll view measures in world units, where the hidden strip's zero width leaves no range:
    // it is centred at its shown size.
    const glm::vec2 scale = container != nullptr ? container->GetTransform().LocalScale() : glm::vec2(1.0f);
    if (container != nullptr) {
        container->GetTransform().SetLocalScale({1.0f, 1.0f});
    }
    // 0.5 is the middle of the horizontal range; the vertical position is kept. A strip hidden at
    // scale (0, 1) is set to (1, 1), centred and put back to (0, 1) with no wait in between, so no
    // frame shows it open.
    scroll->SetNormalizedPosition({0.5f, scroll->NormalizedPosition().y});
    if (container != nullptr) {
        container->GetTransform().SetLocalScale(scale);
    }
}

void UIPvpEmoticonsChatPanel::OnDestroy() {
    // Stops a pending layout step from resuming on a destroyed panel.
    _layoutCall.Cancel();
    if (platform::Button* button = _showPanelButton.Get()) {
        button->Clicked.Unsubscribe(_showClicked);
    }
    for (std::size_t i = 0; i < _usedEmoticonsItems.size(); ++i) {
        _usedEmoticonsItems[i]->Clicked.Unsubscribe(_itemSubscriptions[i]);
    }
    _usedEmoticonsItems.clear();
    _itemSubscriptions.clear();
}

// The two vectors run in parallel: subscription i belongs to item i. They are filled and cleared
// together, and changing just one would unsubscribe the wrong items.
void UIPvpEmoticonsChatPanel::ReleaseItems() {
    for (std::size_t i = 0; i < _usedEmoticonsItems.size(); ++i) {
        UIPvpEmojiChatItem* item = _usedEmoticonsItems[i];
        // Done before the item goes back to the pool; otherwise its next use would add a second
        // handler and one click would send the emoji twice.
        item->Clicked.Unsubscribe(_itemSubscriptions[i]);
        _pool->Despawn(item->GetGameObject());
    }
    _usedEmoticonsItems.clear();
    _itemSubscriptions.clear();
}

void UIPvpEmoticonsChatPanel::Setup() {
    if (_emoticonsController == nullptr) {
        return;
    }
    // The old items go back first, so a repeated Setup reuses them and does not double the strip.
    ReleaseItems();
    platform::GameObject* parent = _emojiChatItemsParent.Get();
    for (const PvpEmojiConfig& config : _emoticonsController->GetAvailableEmoticonsConfigs()) {
        if (!config.HasIcons()) {
            continue;
        }
        for (const std::string& sprite : config.IconSprites()) {
            auto* item = _pool->Spawn<UIPvpEmojiChatItem>(_emojiChatItemTemplate, {0.0f, 0.0f}, parent);
            if (item == nullptr) {
                continue;
            }
            // The pool need not hand items out in strip order, so the place is set each time. Two
            // emoji with 2 and 3 sprites get places 0 to 4; a failed spawn is not counted and
            // leaves no gap.
            item->GetGameObject().SetSiblingIndex(static_cast<int>(_usedEmoticonsItems.size()));
            item->Setup(config.Emoji(), sprite);
            _itemSubscriptions.push_back(
                item->Clicked.Subscribe([this](UIPvpEmojiChatItem& clicked) { OnItemClicked(clicked); }));
            _usedEmoticonsItems.push_back(item);
        }
    }
}

void UIPvpEmoticonsChatPanel::KillTweens() {
    if (_tweens == nullptr) {
        return;
    }
    _tweens->Kill(this);
    _tweens->Kill(&_autoHideHandler);
}

void UIPvpEmoticonsChatPanel::Hide() {
    // A running fade would overwrite the values set below. The auto-hide timer has another target
    // and goes on.
    if (_tweens != nullptr) {
        _tweens->Kill(this);
    }
    if (platform::RectTransform* container = _containerTransform.Get()) {
        container->GetTransform().SetLocalScale({0.0f, 1.0f});
    }
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
}

void UIPvpEmoticonsChatPanel::PlayShow(bool hideBeforeShow) {
    _isShow = true;
    // Also drops a pending auto-hide, which could otherwise close the strip while it opens.
    KillTweens();
    if (hideBeforeShow) {
        Hide();
    }
    platform::CanvasGroup* group = _canvasGroup.Get();
    platform::RectTransform* container = _containerTransform.Get();
    if (group == nullptr || container == nullptr || _tweens == nullptr) {
        return;
    }
    // Input is let in at the start of the fade, so an item can be picked before the strip is fully
    // shown.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    platform::Sequence sequence = _tweens->NewSequence();
    sequence.Append(platform::UiTween::Fade(*_tweens, *group, 1.0f, _showPanelDuration))
        .Join(platform::UiTween::Scale(*_tweens, container->GetTransform(), {1.0f, 1.0f}, _showPanelDuration));
    sequence.SetTarget(this);
    // The delay counts from the end of the show: with the default 0.2 and 3.0 seconds, an
    // untouched strip starts to hide about 3.2 seconds after the click.
    sequence.OnComplete([this] { StartAutoHide(); });
}

void UIPvpEmoticonsChatPanel::PlayHide() {
    // Cleared before the fade, so a scroll movement during it does not start the timer again.
    _isShow = false;
    KillTweens();
    platform::CanvasGroup* group = _canvasGroup.Get();
    platform::RectTransform* container = _containerTransform.Get();
    if (group == nullptr || container == nullptr || _tweens == nullptr) {
        return;
    }
    platform::Sequence sequence = _tweens->NewSequence();
    // Fade and scale run side by side, so the sequence ends with the longer one: by default 0.15
    // and 0.2 seconds, and input is cut off at 0.2.
    sequence.Append(platform::UiTween::Fade(*_tweens, *group, 0.0f, _hidePanelDuration))
        .Join(platform::UiTween::Scale(*_tweens, container->GetTransform(), {0.0f, 0.0f}, _showPanelDuration));
    sequence.SetTarget(this);
    // The callback holds a reference and looks the group up again, as it may be gone when the
    // tween ends.
    platform::Ref<platform::CanvasGroup> groupRef = _canvasGroup;
    sequence.OnComplete([groupRef] {
        if (platform::CanvasGroup* hidden = groupRef.Get()) {
            hidden->SetBlocksRaycasts(false);
            hidden->SetInteractable(false);
        }
    });
}

void UIPvpEmoticonsChatPanel::StartAutoHide() {
    if (_tweens == nullptr) {
        return;
    }
    // Killing the old timer restarts the count: a scroll 2 seconds into a 3 second delay moves the
    // hide to second 5.
    _tweens->Kill(&_autoHideHandler);
    // A tween used as a plain timer: it changes nothing and has no length, so the delay is all
    // that passes before OnComplete.
    _tweens->To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f)
        .SetDelay(_hidePanelDelay)
        .SetUpdate(true)
        .SetTarget(&_autoHideHandler)
        .OnComplete([this] { PlayHide(); });
}

void UIPvpEmoticonsChatPanel::OnShowButtonClicked() {
    const platform::CanvasGroup* group = _canvasGroup.Get();
    // Anything short of full alpha counts as hidden. A click halfway through a hide, say at alpha
    // 0.4, opens the strip again from 0.4, since PlayShow(false) does not reset it first.
    if (group != nullptr && group->Alpha() < 1.0f) {
        PlayShow(false);
    } else {
        PlayHide();
    }
}

void UIPvpEmoticonsChatPanel::OnScrollValueChanged() {
    if (_isShow) {
        StartAutoHide();
    }
}

void UIPvpEmoticonsChatPanel::OnItemClicked(UIPvpEmojiChatItem& item) {
    if (_emoticonsController != nullptr) {
        // Sends the sprite name and not the emoji, because an emoji can have several drawings and
        // the picked one should be shown.
        _emoticonsController->SendEmoji(app::PlayerType::Player, item.EmojiSprite());
    }
    PlayHide();
}

}  // namespace brevok::Pvp::Emoticons::UI
