// Text: a label in the node's rectangle, plain or from a localization term.
//
// With a term set, the shown text is the term's translation with the
// parameters filled ("{0}", "{name}"), translated again whenever the language
// changes; SetText shows a plain text and clears the term. Rich-text tags
// (<color>, <size>, <b>, <sprite=N>) are read unless rich is off. Font size
// and outline are in canvas units. Texts are not raycast targets unless set.
// Under a rotated parent the text is laid out unrotated at its rectangle's
// bounds; masks cull a text whose box centre leaves them. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Localization.h"

namespace platform {

class Text final : public Graphic, public ILayoutElement {
public:
    Text();

    // Shows text as it is and clears the term.
    void SetText(std::string text);
    // Shows the translation of term; the parameters stay.
    void SetTerm(std::string term);
    void SetTerm(std::string term, LocalizationParameters parameters);
    [[nodiscard]] const std::string& Term() const { return _term; }
    // Adds or replaces one parameter of the term.
    void SetParameter(std::string_view name, std::string value);
    void SetParameters(LocalizationParameters parameters);
    [[nodiscard]] const LocalizationParameters& Parameters() const { return _parameters; }
    // The text as drawn: the filled translation, or the plain text.
    [[nodiscard]] const std::string& DisplayedText() const;

    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    // Sizes in canvas units.
    [[nodiscard]] TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    void SetAlignment(TextAlign horizontal, TextVerticalAlign vertical);

    // The size the text takes in canvas units, wrapped to width (0: one line per break).
    [[nodiscard]] glm::vec2 Measure(float width = 0.0f) const;

    void Draw(UiDrawContext& context) override;
    LayoutSizes GetLayoutSizes(RectAxis axis) override;

private:
    friend struct detail::UiFields;

    [[nodiscard]] const Localization* FindLocalization() const;
    // The text's size may have changed.
    void Changed();

    std::string _text;
    std::string _term;
    LocalizationParameters _parameters;
    // Positional parameters from a template ("{0}", "{1}", ...).
    std::vector<std::string> _templateParameters;
    float _fontSize = 32.0f;
    bool _bold = false;
    TextAlign _align = TextAlign::Left;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Top;
    bool _wrap = true;
    bool _rich = true;
    float _outlineWidth = 0.0f;
    Color _outlineColor = Colors::Black;
    float _lineSpacing = 1.0f;
    mutable std::string _shown;
    mutable std::uint64_t _shownVersion = 0;
    mutable const Localization* _shownWith = nullptr;
    mutable bool _dirty = true;
};

}  // namespace platform
