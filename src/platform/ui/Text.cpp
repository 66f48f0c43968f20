/*
 * Shows a label whose words are either set directly or translated from a term. Setters that affect
 * the words or their size go through Changed, which marks the cached translation stale and asks
 * for a new layout. DisplayedText refills that cache when it is next read, and both Measure and
 * Draw read through it, so layout and drawing see the same string.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawQueue.h"
#include "platform/render/TextSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace platform {

Text::Text() {
    _raycastTarget = false;
}

void Text::Changed() {
    _dirty = true;
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

void Text::SetText(std::string text) {
    // An equal string still counts as a change while a term is set, because the term's translation
    // is what shows until the term is cleared.
    if (text == _text && _term.empty()) {
        return;
    }
    _text = std::move(text);
    _term.clear();
    Changed();
}

void Text::SetTerm(std::string term) {
    _term = std::move(term);
    Changed();
}

void Text::SetTerm(std::string term, LocalizationParameters parameters) {
    _term = std::move(term);
    _parameters = std::move(parameters);
    Changed();
}

void Text::SetParameter(std::string_view name, std::string value) {
    // Called before the loop so that both the replacing return and the append at the end are
    // covered.
    Changed();
    for (auto& [existing, current] : _parameters) {
        if (existing == name) {
            current = std::move(value);
            return;
        }
    }
    _parameters.emplace_back(std::string(name), std::move(value));
}

void Text::SetParameters(LocalizationParameters parameters) {
    _parameters = std::move(parameters);
    Changed();
}

void Text::SetFontSize(float size) {
    if (size != _fontSize) {
        _fontSize = size;
        Changed();
    }
}

void Text::SetAlignment(TextAlign horizontal, TextVerticalAlign vertical) {
    _align = horizontal;
    _verticalAlign = vertical;
    // Alignment leaves the words alone, so the cached translation stays valid and _dirty is not
    // set.
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

TextStyle Text::Style() const {
    TextStyle style;
    style.size = _fontSize;
    style.bold = _bold;
    style.align = _align;
    style.verticalAlign = _verticalAlign;
    style.wrap = _wrap;
    style.rich = _rich;
    style.outlineWidth = _outlineWidth;
    style.outlineColor = _outlineColor;
    style.lineSpacing = _lineSpacing;
    return style;
}

void Text::SetStyle(const TextStyle& style) {
    _fontSize = style.size;
    _bold = style.bold;
    _align = style.align;
    _verticalAlign = style.verticalAlign;
    _wrap = style.wrap;
    _rich = style.rich;
    _outlineWidth = style.outlineWidth;
    _outlineColor = style.outlineColor;
    _lineSpacing = style.lineSpacing;
    Changed();
}

const Localization* Text::FindLocalization() const {
    const UiSystem* system = UiSystem::Of(GetGameObject());
    return system != nullptr ? &system->GetLocalization() : nullptr;
}

const std::string& Text::DisplayedText() const {
    if (_term.empty()) {
        return _text;
    }
    const Localization* localization = FindLocalization();
    const std::uint64_t version = localization != nullptr ? localization->Version() : 0;
    // The cache goes stale in three ways: a change made here, a different Localization object (or
    // none), or a new version of the same one.
    if (_dirty || localization != _shownWith || version != _shownVersion) {
        LocalizationParameters parameters = _parameters;
        // Template parameters are named by their index: two entries become "0" and "1" and fill
        // {0} and {1}.
        for (std::size_t i = 0; i < _templateParameters.size(); ++i) {
            parameters.emplace_back(std::to_string(i), _templateParameters[i]);
        }
        // Without a localization the term itself is used as the pattern to fill.
        _shown = localization != nullptr ? localization->Translate(_term, parameters)
                                         : Localization::Format(_term, parameters);
        _shownWith = localization;
        _shownVersion = version;
        _dirty = false;
    }
    return _shown;
}

glm::vec2 Text::Measure(float width) const {
    UiSystem* system = UiSystem::Of(GetGameObject());
    if (system == nullptr) {
        return glm::vec2(0.0f);
    }
    return system->GetTextSystem().Measure(DisplayedText(), Style(), std::max(width, 0.0f));
}

LayoutSizes Text::GetLayoutSizes(RectAxis axis) {
    if (axis == RectAxis::Horizontal) {
        return LayoutSizes{0.0f, Measure(0.0f).x, 0.0f};
    }
    // Wrapped height depends on the width the rectangle has now, so the horizontal size must be
    // settled before the vertical one is asked for.
    const float width = _wrap ? GetRectTransform().Size().x : 0.0f;
    return LayoutSizes{0.0f, Measure(width).y, 0.0f};
}

void Text::Draw(UiDrawContext& context) {
    const std::string& text = DisplayedText();
    const Color color = DrawColor(context);
    if (text.empty() || color.a == 0 || context.queue == nullptr) {
        return;
    }
    const Rect box = GetRectTransform().WorldRect();
    if (context.clipped && !context.clip.Contains(box.Center())) {
        return;
    }
    // Canvas units become world units here: font size 32 under a scale of 0.5 is drawn at 16. fabs
    // keeps the size positive on a vertically flipped node.
    const float scale = std::fabs(GetTransform().LossyScale().y);
    TextStyle style = Style();
    style.size *= scale;
    style.outlineWidth *= scale;
    style.outlineColor = style.outlineColor.Faded(context.alpha);
    DrawStyle draw = context.style;
    draw.color = color;
    context.queue->DrawText(text, box, style, draw);
}

}  // namespace platform
