/*
 * Implements the two ways a tab shows its selection. The base class stores the flag first and then
 * calls UpdateContent or UpdateContentAnimated, so both read the new state through IsSelected.
 * Awake records the resting icon position or colour that later updates return to. Parts are held
 * as Refs and checked at each use, so a template may leave some out. The animated versions insert
 * their steps at fixed times into a sequence that the caller owns and plays.
 */
#include "menu/bottom_menu/UIBottomMenuTabWidgets.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace brevok::BottomMenu {

namespace {

// Logs the missing path and still returns null, so the widget goes on without that part.
platform::GameObject* Child(platform::GameObject& root, std::string_view path) {
    platform::GameObject* node = root.Find(path);
    if (node == nullptr) {
        platform::Log::Warning("UI", "FindPart", root.Path() + ": no node '" + std::string(path) + "'");
    }
    return node;
}

}  // namespace

void UISelectBottomMenuTabWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UISelectBottomMenuTabWidget>("UISelectBottomMenuTabWidget")
        .Field("hideNotifiersWhenSelected", &UISelectBottomMenuTabWidget::_hideNotifiersWhenSelected)
        .Field("stepDuration", &UISelectBottomMenuTabWidget::_stepDuration)
        .Field("showDelay", &UISelectBottomMenuTabWidget::_showDelay)
        .Field("iconTarget", &UISelectBottomMenuTabWidget::_iconPanelTargetPosition)
        .Field("punchScaleStrength", &UISelectBottomMenuTabWidget::_punchScaleStrength)
        .Field("punchScaleDuration", &UISelectBottomMenuTabWidget::_punchScaleDuration)
        .Field("punchScaleVibrato", &UISelectBottomMenuTabWidget::_punchScaleVibrato);
}

void UISelectBottomMenuTabWidget::Awake() {
    platform::GameObject& root = GetGameObject();
    _selectedBackImage =
        platform::Ref<platform::Image>(platform::FindPart<platform::Image>(root, "selected"));
    _titlePanel = platform::Ref<platform::GameObject>(Child(root, "title"));
    _iconPanel = platform::Ref<platform::GameObject>(Child(root, "icon"));
    // Looked up without Child, so a tab without badges gives no warning here.
    if (platform::GameObject* badges = root.Find("badges")) {
        _notifierPanel = platform::Ref<platform::CanvasGroup>(badges->GetComponent<platform::CanvasGroup>());
    }
    if (platform::GameObject* icon = _iconPanel.Get()) {
        // Taken before a selection has moved the icon. Read later, it could be the raised
        // position, and deselecting would no longer bring the icon down.
        _iconPanelStartPosition = platform::RectTransform::Of(*icon).AnchoredPosition();
    }
}

// Sets the final look in one step. With the default target, a selected icon stands at (0, 24) and
// the title at scale 1; deselected, the icon is back at its start and the title at scale 0.
void UISelectBottomMenuTabWidget::UpdateContent() {
    const bool selected = IsSelected();
    if (platform::CanvasGroup* badges = _notifierPanel.Get()) {
        // Badges go inactive just when the tab is selected and hiding is on; with hiding off they
        // stay visible in both states.
        badges->GetGameObject().SetActive(!selected || !_hideNotifiersWhenSelected);
    }
    if (platform::GameObject* icon = _iconPanel.Get()) {
        platform::RectTransform::Of(*icon).SetAnchoredPosition(selected ? _iconPanelTargetPosition
                                                                        : _iconPanelStartPosition);
    }
    if (platform::GameObject* title = _titlePanel.Get()) {
        title->GetTransform().SetLocalScale(selected ? glm::vec2(1.0f) : glm::vec2(0.0f));
    }
    if (platform::Image* back = _selectedBackImage.Get()) {
        platform::Color color = back->GetColor();
        // Changes alpha alone, so the tint set in the template is kept.
        color.a = selected ? 255 : 0;
        back->SetColor(color);
    }
    if (platform::CanvasGroup* badges = _notifierPanel.Get()) {
        badges->SetAlpha(selected && _hideNotifiersWhenSelected ? 0.0f : 1.0f);
    }
}

// Aims at the same end values as UpdateContent, so a change to one has to be made in the other.
// The tweens share the start _showDelay and run side by side: with the defaults, from 0 to 0.15 in
// the sequence.
void UISelectBottomMenuTabWidget::UpdateContentAnimated(platform::Sequence& sequence,
                                                        platform::TweenManager& tweens) {
    const bool selected = IsSelected();
    if (platform::CanvasGroup* badges = _notifierPanel.Get()) {
        badges->GetGameObject().SetActive(!selected || !_hideNotifiersWhenSelected);
        sequence.Insert(_showDelay, platform::UiTween::Fade(
                                        tweens, *badges, selected && _hideNotifiersWhenSelected ? 0.0f : 1.0f,
                                        _stepDuration));
    }
    if (platform::GameObject* icon = _iconPanel.Get()) {
        sequence.Insert(_showDelay,
                        platform::UiTween::AnchorPos(
                            tweens, platform::RectTransform::Of(*icon),
                            selected ? _iconPanelTargetPosition : _iconPanelStartPosition, _stepDuration));
    }
    if (platform::GameObject* title = _titlePanel.Get()) {
        sequence.Insert(_showDelay, platform::UiTween::Scale(tweens, title->GetTransform(),
                                                             selected ? glm::vec2(1.0f) : glm::vec2(0.0f),
                                                             _stepDuration));
    }
    if (platform::Image* back = _selectedBackImage.Get()) {
        sequence.Insert(_showDelay,
                        platform::UiTween::Fade(tweens, *back, selected ? 1.0f : 0.0f, _stepDuration));
    }
}

// Punches the icon's scale, while selection moves its anchored position, so both can run at once
// on the same node.
void UISelectBottomMenuTabWidget::TryPlayPunchAnimation(platform::TweenManager& tweens) {
    // The running punch is ended before its handle is overwritten; otherwise two punches would
    // write the same scale.
    if (_punchScaleTween.IsActive()) {
        _punchScaleTween.Kill(true);
    }
    platform::GameObject* icon = _iconPanel.Get();
    if (icon == nullptr) {
        return;
    }
    platform::Transform& transform = icon->GetTransform();
    // Starts each punch from full size. Repeated taps would otherwise build on whatever scale the
    // last punch had reached.
    transform.SetLocalScale(glm::vec2(1.0f));
    // The tween can outlast the icon, so its callbacks hold a Ref and not the pointer: once the
    // node is gone, reads give 1 and writes do nothing.
    platform::Ref<platform::GameObject> alive(icon);
    _punchScaleTween = tweens.Punch(
        [alive] {
            platform::GameObject* node = alive.Get();
            return node != nullptr ? node->GetTransform().LocalScale() : glm::vec2(1.0f);
        },
        [alive](const glm::vec2& scale) {
            if (platform::GameObject* node = alive.Get()) {
                node->GetTransform().SetLocalScale(scale);
            }
        },
        glm::vec2(_punchScaleStrength), _punchScaleDuration,
        platform::PunchOptions{_punchScaleVibrato, 1.0f});
}

void UIComingSoonBottomMenuTabWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIComingSoonBottomMenuTabWidget>("UIComingSoonBottomMenuTabWidget")
        .Field("stepDuration", &UIComingSoonBottomMenuTabWidget::_stepDuration)
        .Field("showDelay", &UIComingSoonBottomMenuTabWidget::_showDelay)
        .Field("hideDelay", &UIComingSoonBottomMenuTabWidget::_hideDelay)
        .Field("iconTargetColor", &UIComingSoonBottomMenuTabWidget::_iconTargetColor);
}

void UIComingSoonBottomMenuTabWidget::Awake() {
    platform::GameObject& root = GetGameObject();
    // Found without a warning; a widget without this panel still flashes its icon.
    _selectedPanel = platform::Ref<platform::GameObject>(root.Find("selected"));
    _iconImage = platform::Ref<platform::Image>(platform::FindPart<platform::Image>(root, "icon"));
    if (platform::Image* icon = _iconImage.Get()) {
        // The colour the flash returns to, so it has to be read before the first flash starts.
        _startIconImageColor = icon->GetColor();
    }
}

// Switches the panel only. The icon's colour belongs to the animated version, which brings it back
// by itself.
void UIComingSoonBottomMenuTabWidget::UpdateContent() {
    if (platform::GameObject* panel = _selectedPanel.Get()) {
        panel->SetActive(IsSelected());
    }
}

// Selection here is a flash that ends by itself. With the defaults the icon reaches its target
// colour at 0.12, starts back at 0.3 and arrives at 0.42, and the panel goes at 0.3 + 2 * 0.12 =
// 0.54. The selected flag stays true after that, until a caller clears it.
void UIComingSoonBottomMenuTabWidget::UpdateContentAnimated(platform::Sequence& sequence,
                                                            platform::TweenManager& tweens) {
    // Copied into the callbacks so that they depend neither on this widget nor on the panel still
    // existing when they run.
    platform::Ref<platform::GameObject> panel = _selectedPanel;
    if (IsSelected()) {
        if (platform::GameObject* shown = panel.Get()) {
            shown->SetActive(true);
        }
        if (platform::Image* icon = _iconImage.Get()) {
            sequence.Insert(_showDelay,
                            platform::UiTween::ColorTo(tweens, *icon, _iconTargetColor, _stepDuration));
            // _hideDelay counts from the start of the sequence, not from the end of the first
            // tween. It should be at least _showDelay + _stepDuration, or the two colour tweens
            // overlap on the same icon.
            sequence.Insert(_hideDelay,
                            platform::UiTween::ColorTo(tweens, *icon, _startIconImageColor, _stepDuration));
        }
        sequence.InsertCallback(_hideDelay + 2.0f * _stepDuration, [panel] {
            if (platform::GameObject* hidden = panel.Get()) {
                hidden->SetActive(false);
            }
        });
    } else {
        // Deselecting adds no colour steps; the panel stays until 0.3 + 0.12 = 0.42 with the
        // defaults.
        sequence.InsertCallback(_hideDelay + _stepDuration, [panel] {
            if (platform::GameObject* hidden = panel.Get()) {
                hidden->SetActive(false);
            }
        });
    }
}

}  // namespace brevok::BottomMenu
