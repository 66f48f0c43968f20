/*
 * Fills a tooltip bubble with rows and fits its size to them. Awake looks up the named parts, and
 * every later step checks its part first, so a template that lacks one simply skips that step.
 * SetData on the bubble moves the old rows to the spare list, takes a spare or instantiates a row
 * for each entry, lets the row choose what to show, then rebuilds the layout and copies the
 * content size outwards. Rows move between two lists, the shown and the spare, and disabling the
 * bubble also sends them back to the spares.
 */
#include "menu/ui_kit/UITooltipWidget.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace Dravik::Tooltips {

void UITooltipEntity::Awake() {
    _text = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(GetGameObject(), "text"));
    _iconImage = platform::Ref<platform::Image>(platform::FindPart<platform::Image>(GetGameObject(), "icon"));
}

// Hides both parts without clearing them, so old text stays in a hidden part until the next
// SetText.
void UITooltipEntity::DisableAllElements() {
    if (platform::Text* text = _text.Get()) {
        text->GetGameObject().SetActive(false);
    }
    if (platform::Image* icon = _iconImage.Get()) {
        icon->GetGameObject().SetActive(false);
    }
}

void UITooltipEntity::SetText(const std::string& term, const platform::LocalizationParameters& parameters) {
    if (platform::Text* text = _text.Get()) {
        text->GetGameObject().SetActive(true);
        text->SetTerm(term, parameters);
    }
}

// Shows plain text as it is, with no term lookup; only escaped line breaks are converted on the
// way.
void UITooltipEntity::SetText(const std::string& plain) {
    if (platform::Text* text = _text.Get()) {
        text->GetGameObject().SetActive(true);
        text->SetText(UITooltipWidget::ReplaceNewLineSymbols(plain));
    }
}

void UITooltipEntity::SetIcon(const std::string& icon) {
    if (platform::Image* image = _iconImage.Get()) {
        image->GetGameObject().SetActive(true);
        image->SetSpriteName(icon);
    }
}

// Everything is switched off first because a reused row still carries the parts of its last use. A
// term wins over plain text, so an entry with both shows only the term. The icon is independent of
// the text, and an entry with all three empty leaves a blank row.
void UITooltipEntity::SetData(const TooltipData& data) {
    DisableAllElements();
    if (!data.Term.empty()) {
        SetText(data.Term, data.TermParameters);
    } else if (!data.Text.empty()) {
        SetText(data.Text);
    }
    if (!data.Icon.empty()) {
        SetIcon(data.Icon);
    }
}

// A hidden text part counts as empty, which keeps a reused row from reporting the text of an
// earlier use.
std::string UITooltipEntity::DisplayedText() const {
    platform::Text* text = _text.Get();
    return text != nullptr && text->GetGameObject().ActiveSelf() ? text->DisplayedText() : std::string();
}

void UITooltipWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UITooltipWidget>("UITooltipWidget");
    registry.Register<UITooltipEntity>("UITooltipEntity");
}

void UITooltipWidget::Awake() {
    platform::GameObject& root = GetGameObject();
    _canvasGroup =
        platform::Ref<platform::CanvasGroup>(platform::FindPart<platform::CanvasGroup>(root, "body"));
    _contentGridRectTransform = platform::Ref<platform::RectTransform>(
        platform::FindPart<platform::RectTransform>(root, "body/content"));
    _arrowImageRectTransform =
        platform::Ref<platform::RectTransform>(platform::FindPart<platform::RectTransform>(root, "arrow"));
    // These resting positions are the base for later offsets, so they are read before anything
    // moves the parts. A missing part leaves its position at zero.
    if (platform::CanvasGroup* body = _canvasGroup.Get()) {
        _tooltipStartPosition = platform::RectTransform::Of(body->GetGameObject()).AnchoredPosition();
    }
    if (platform::RectTransform* arrow = _arrowImageRectTransform.Get()) {
        _arrowStartPosition = arrow->AnchoredPosition();
    }
}

platform::RectTransform& UITooltipWidget::Rect() const {
    return platform::RectTransform::Of(GetGameObject());
}

void UITooltipWidget::SetData(const std::vector<TooltipData>& datas, platform::UiSystem& ui,
                              const std::string& entryTemplate) {
    // Releasing comes before the content check, so a bubble without a content part ends up with no
    // rows rather than stale ones.
    ReleaseEntities();
    platform::RectTransform* content = _contentGridRectTransform.Get();
    if (content == nullptr) {
        return;
    }
    for (const TooltipData& data : datas) {
        UITooltipEntity* entity = nullptr;
        if (!_spareEntities.empty()) {
            entity = _spareEntities.back().Get();
            _spareEntities.pop_back();
        }
        // Reached when there was no spare or when the spare's object is gone, since the reference
        // then yields null.
        if (entity == nullptr) {
            platform::GameObject* made = ui.Instantiate(entryTemplate, content->GetGameObject());
            entity = made != nullptr ? made->GetComponent<UITooltipEntity>() : nullptr;
        }
        // A template that can't be made, or has no row component, drops this entry while the
        // others still show.
        if (entity == nullptr) {
            continue;
        }
        entity->GetGameObject().SetActive(true);
        entity->SetData(data);
        _tooltipEntities.emplace_back(entity);
    }
    // The rebuild must come before Size is read, as the rows have just changed. The root and the
    // body then get the same size as the content.
    platform::LayoutRebuilder::Rebuild(*content);
    const glm::vec2 size = content->Size();
    Rect().SetSizeDelta(size);
    if (platform::CanvasGroup* body = _canvasGroup.Get()) {
        platform::RectTransform::Of(body->GetGameObject()).SetSizeDelta(size);
    }
}

void UITooltipWidget::SetArrowImageOffset(float xOffset) {
    if (platform::RectTransform* arrow = _arrowImageRectTransform.Get()) {
        // The offset is added to the starting x, not the current one, so calls don't add up: from
        // a start of 10, offsets 5 and then -3 give 15 and then 7.
        arrow->SetAnchoredPosition({_arrowStartPosition.x + xOffset, _arrowStartPosition.y});
    }
}

void UITooltipWidget::ReleaseEntities() {
    for (auto& ref : _tooltipEntities) {
        if (UITooltipEntity* entity = ref.Get()) {
            entity->GetGameObject().SetActive(false);
            _spareEntities.push_back(ref);
        }
    }
    _tooltipEntities.clear();
}

// Turns the four typed characters backslash, r, backslash, n into a real carriage return and line
// feed. The search resumes two characters on, just past the replacement: a match at index 1 is
// replaced in place and the next search starts at 3.
std::string UITooltipWidget::ReplaceNewLineSymbols(std::string text) {
    const std::string pattern = "\\r\\n";
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 2)) {
        text.replace(at, pattern.size(), "\r\n");
    }
    return text;
}

}  // namespace Dravik::Tooltips
