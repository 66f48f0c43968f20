/*
 * Fills one bubble's widgets and runs its fade and movement as a single tween sequence. Setup only
 * writes content and never touches position or alpha; those belong to PlayShow, PlayHide and Hide.
 * Each of these three first drops the sequence held in _activeTween, so two animations never pull
 * at the same container and canvas group. Widget references are looked up on each use and may be
 * missing, in which case that part is skipped.
 */
#include "pvp/matches/emoticons/ui/UIPvpGameplayPlayerEmojiItem.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"

namespace brevok::Pvp::Emoticons::UI {

void UIPvpGameplayPlayerEmojiItem::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpGameplayPlayerEmojiItem>(registry, "UIPvpGameplayPlayerEmojiItem")
        .Field("canvasGroup", &UIPvpGameplayPlayerEmojiItem::_canvasGroup)
        .Field("containerTransform", &UIPvpGameplayPlayerEmojiItem::_containerTransform)
        .Field("playerNameText", &UIPvpGameplayPlayerEmojiItem::_playerNameText)
        .Field("skinVisualWidget", &UIPvpGameplayPlayerEmojiItem::_skinVisualWidget)
        .Field("skinFrameImage", &UIPvpGameplayPlayerEmojiItem::_skinFrameImage)
        .Field("iconImage", &UIPvpGameplayPlayerEmojiItem::_iconImage)
        .Field("showOffset", &UIPvpGameplayPlayerEmojiItem::_showOffset)
        .Field("hideOffset", &UIPvpGameplayPlayerEmojiItem::_hideOffset)
        .Field("showPanelDuration", &UIPvpGameplayPlayerEmojiItem::_showPanelDuration)
        .Field("hidePanelDelay", &UIPvpGameplayPlayerEmojiItem::_hidePanelDelay)
        .Field("hidePanelDuration", &UIPvpGameplayPlayerEmojiItem::_hidePanelDuration);
}

// Until this has run, _tweens is null, and PlayShow and PlayHide report completion at once without
// animating. Only the address is kept, so the manager must outlive the bubble's use of it.
void UIPvpGameplayPlayerEmojiItem::Construct(platform::TweenManager& tweens) {
    _tweens = &tweens;
}

void UIPvpGameplayPlayerEmojiItem::Setup(const std::string& playerName, const Skins::BrevokSkin* skin,
                                         const Gameplays::ColorPalette& palette, platform::Color frameColor,
                                         const std::string& emojiSprite) {
    // Each reference is tested on its own, so a template lacking one part still gets the others
    // filled. A null skin is not filtered here; it goes to the widget as it is.
    if (platform::Text* text = _playerNameText.Get()) {
        text->SetText(playerName);
    }
    if (Inventory::UISkinVisualInventoryItemWidget* widget = _skinVisualWidget.Get()) {
        widget->SetSkinVisual(skin, false, palette);
    }
    if (platform::Image* frame = _skinFrameImage.Get()) {
        frame->SetColor(frameColor);
    }
    if (platform::Image* icon = _iconImage.Get()) {
        icon->SetSpriteName(emojiSprite);
    }
}

std::string UIPvpGameplayPlayerEmojiItem::PlayerName() const {
    const platform::Text* text = _playerNameText.Get();
    return text != nullptr ? text->DisplayedText() : std::string();
}

std::string UIPvpGameplayPlayerEmojiItem::EmojiSprite() const {
    const platform::Image* icon = _iconImage.Get();
    return icon != nullptr ? icon->SpriteName() : std::string();
}

void UIPvpGameplayPlayerEmojiItem::PlayShow(std::function<void()> onComplete) {
    KillActiveTween();
    platform::RectTransform* container = _containerTransform.Get();
    platform::CanvasGroup* group = _canvasGroup.Get();
    // When nothing can be animated, onComplete still runs, so a caller that cleans up there is not
    // left waiting. It then runs inside this call, before PlayShow returns.
    if (container == nullptr || group == nullptr || _tweens == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The tweens below name only their end values, so the start is set by hand. Without it, a
    // bubble that had already played would begin at hideOffset.
    container->SetAnchoredPosition(_showOffset);
    group->SetAlpha(0.0f);
    _activeTween = _tweens->NewSequence();
    // Append starts a step after the previous ones end; Join runs beside the step just appended.
    // With the default durations the bubble arrives at 0.3 s, starts leaving at 2.3 s and is done
    // at 2.6 s.
    _activeTween.Append(platform::UiTween::Fade(*_tweens, *group, 1.0f, _showPanelDuration))
        .Join(platform::UiTween::AnchorPos(*_tweens, *container, {0.0f, 0.0f}, _showPanelDuration)
                  .SetEase(platform::Ease::OutCubic))
        .AppendInterval(_hidePanelDelay)
        .Append(platform::UiTween::Fade(*_tweens, *group, 0.0f, _hidePanelDuration))
        .Join(platform::UiTween::AnchorPos(*_tweens, *container, _hideOffset, _hidePanelDuration)
                  .SetEase(platform::Ease::InCubic));
    _activeTween.OnComplete([this, onComplete = std::move(onComplete)] {
        // The handle is cleared before the callback: IsAnimating is already false there, and a new
        // animation started by the callback keeps its handle. No member is touched after
        // onComplete.
        _activeTween = platform::Sequence();
        if (onComplete) {
            onComplete();
        }
    });
}

void UIPvpGameplayPlayerEmojiItem::PlayHide(std::function<void()> onComplete) {
    KillActiveTween();
    platform::RectTransform* container = _containerTransform.Get();
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (container == nullptr || group == nullptr || _tweens == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // No start values are set here, unlike in PlayShow, so a show cut short leaves from where it
    // stands instead of jumping. That show's own onComplete is lost; only the one given here will
    // run.
    _activeTween = _tweens->NewSequence();
    _activeTween.Append(platform::UiTween::Fade(*_tweens, *group, 0.0f, _hidePanelDuration))
        .Join(platform::UiTween::AnchorPos(*_tweens, *container, _hideOffset, _hidePanelDuration)
                  .SetEase(platform::Ease::InCubic));
    _activeTween.OnComplete([this, onComplete = std::move(onComplete)] {
        _activeTween = platform::Sequence();
        if (onComplete) {
            onComplete();
        }
    });
}

void UIPvpGameplayPlayerEmojiItem::Hide() {
    // The kill comes first, as a sequence still running would overwrite the position and alpha set
    // below.
    KillActiveTween();
    if (platform::RectTransform* container = _containerTransform.Get()) {
        container->SetAnchoredPosition(_showOffset);
    }
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

void UIPvpGameplayPlayerEmojiItem::KillActiveTween() {
    if (_activeTween.IsActive()) {
        // Killed without completing: its completion does not run.
        _activeTween.Kill(false);
    }
    // Cleared even when nothing was active, so repeated calls do no harm and IsAnimating reads
    // false afterwards.
    _activeTween = platform::Sequence();
}

void UIPvpGameplayPlayerEmojiItem::OnDisable() {
    // The completion lambdas hold a bare this, so no sequence may run on past the disable. A
    // pending onComplete is dropped with it, and whoever waits for it must do its cleanup another
    // way.
    KillActiveTween();
}

}  // namespace brevok::Pvp::Emoticons::UI
