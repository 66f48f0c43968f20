/*
 * Tells the component registry which UI components templates can name and which of their fields
 * they can set. RegisterUiComponents hands over to detail::UiFields, which pairs each template
 * name with a pointer to a private member. Enum fields are read through the FieldCodec
 * specializations, which turn a string into a value or an error message; all but the one for Ease
 * look it up in an EnumNames table. The strings are the template format itself, so renaming one
 * breaks the templates that use it, while a member can be renamed freely.
 */
#include "platform/ui/UiComponents.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/FlowController.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Popup.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLineRenderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace platform {

// Enum fields are written by name in templates ("center", "OutBack").
template <class E>
struct EnumNames;

// Reads an enum by searching EnumNames<E>::values, so another enum needs only a table and a
// FieldCodec line. The match is exact, including case: "center" gives TextAlign::Center, while
// "Center" is an error.
template <class E>
struct NamedEnumCodec {
    // Assign reads the value as a std::string without checking it first, so the kind declared here
    // and the type it gets must agree.
    static constexpr FieldKind kind = FieldKind::String;
    static bool Assign(const FieldValue& value, E& out, std::string& error) {
        const std::string& text = std::get<std::string>(value);
        // out is written only on a match, so after a failure the field keeps the value it had.
        for (const auto& [name, entry] : EnumNames<E>::values) {
            if (text == name) {
                out = entry;
                return true;
            }
        }
        // The message is built from the same table, so it cannot fall behind it. For a RectAxis
        // given "diagonal" it reads: unknown value 'diagonal'; one of: horizontal vertical.
        error = "unknown value '" + text + "'; one of:";
        for (const auto& [name, entry] : EnumNames<E>::values) {
            error += std::string(" ") + name;
        }
        return false;
    }
};

// In each of these tables the array size is written out and must equal the number of entries. One
// entry too many does not compile; a size left too large adds an entry with a null name, which the
// comparison in Assign cannot take.
template <>
struct EnumNames<TextAlign> {
    static constexpr std::array<std::pair<const char*, TextAlign>, 3> values{
        {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}};
};
template <>
struct EnumNames<TextVerticalAlign> {
    static constexpr std::array<std::pair<const char*, TextVerticalAlign>, 3> values{
        {{"top", TextVerticalAlign::Top},
         {"middle", TextVerticalAlign::Middle},
         {"bottom", TextVerticalAlign::Bottom}}};
};
template <>
struct EnumNames<ImageFillMethod> {
    static constexpr std::array<std::pair<const char*, ImageFillMethod>, 4> values{
        {{"none", ImageFillMethod::None},
         {"horizontal", ImageFillMethod::Horizontal},
         {"vertical", ImageFillMethod::Vertical},
         {"radial", ImageFillMethod::Radial}}};
};
// Names give the row first, then the column. The row words are upper, middle and lower, unlike the
// top, middle and bottom of TextVerticalAlign, so the two sets cannot be swapped in a template.
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<const char*, TextAnchor>, 9> values{
        {{"upper-left", TextAnchor::UpperLeft},
         {"upper-center", TextAnchor::UpperCenter},
         {"upper-right", TextAnchor::UpperRight},
         {"middle-left", TextAnchor::MiddleLeft},
         {"middle-center", TextAnchor::MiddleCenter},
         {"middle-right", TextAnchor::MiddleRight},
         {"lower-left", TextAnchor::LowerLeft},
         {"lower-center", TextAnchor::LowerCenter},
         {"lower-right", TextAnchor::LowerRight}}};
};
// Only the kind of limit is chosen here; the number of columns or rows is a separate field,
// constraintCount. A three-column grid therefore sets constraint to "fixed-columns" and
// constraintCount to 3.
template <>
struct EnumNames<GridConstraint> {
    static constexpr std::array<std::pair<const char*, GridConstraint>, 3> values{
        {{"flexible", GridConstraint::Flexible},
         {"fixed-columns", GridConstraint::FixedColumnCount},
         {"fixed-rows", GridConstraint::FixedRowCount}}};
};
template <>
struct EnumNames<RectAxis> {
    static constexpr std::array<std::pair<const char*, RectAxis>, 2> values{
        {{"horizontal", RectAxis::Horizontal}, {"vertical", RectAxis::Vertical}}};
};
template <>
struct EnumNames<FitMode> {
    static constexpr std::array<std::pair<const char*, FitMode>, 3> values{
        {{"unconstrained", FitMode::Unconstrained},
         {"min", FitMode::MinSize},
         {"preferred", FitMode::PreferredSize}}};
};

// Inheriting is enough because kind and Assign are static. These specializations must be declared
// before the Field calls in UiFields, since a specialization may not follow the first use that
// would instantiate the general template.
template <>
struct FieldCodec<TextAlign> : NamedEnumCodec<TextAlign> {};
template <>
struct FieldCodec<TextVerticalAlign> : NamedEnumCodec<TextVerticalAlign> {};
template <>
struct FieldCodec<ImageFillMethod> : NamedEnumCodec<ImageFillMethod> {};
template <>
struct FieldCodec<TextAnchor> : NamedEnumCodec<TextAnchor> {};
template <>
struct FieldCodec<GridConstraint> : NamedEnumCodec<GridConstraint> {};
template <>
struct FieldCodec<RectAxis> : NamedEnumCodec<RectAxis> {};
template <>
struct FieldCodec<FitMode> : NamedEnumCodec<FitMode> {};

// Ease has its own parser, so it needs no table here; that is also why its error names the bad
// value without listing the valid ones.
template <>
struct FieldCodec<Ease> {
    static constexpr FieldKind kind = FieldKind::String;
    static bool Assign(const FieldValue& value, Ease& out, std::string& error) {
        const std::string& text = std::get<std::string>(value);
        if (!TryParseEase(text, out)) {
            error = "unknown ease '" + text + "'";
            return false;
        }
        return true;
    }
};

namespace detail {

// Gathering the member pointers in one struct means a component class opens its private fields
// with a single friend declaration, as Text and ScrollView do. A new component with private fields
// needs that line too, or its registration here does not compile.
struct UiFields {
    // Shared by the types here that derive from Graphic. The registration comes in by reference,
    // so the caller goes on adding its own fields to the same one.
    template <class T>
    static void GraphicFields(ComponentRegistration<T>& type) {
        type.Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget);
    }

    // Holds the fields that all the layout groups share; the linear groups get them through
    // Linear, and the grid calls this directly.
    template <class T>
    static void Group(ComponentRegistration<T>& type) {
        type.Field("paddingLeft", &LayoutGroup::_paddingLeft)
            .Field("paddingRight", &LayoutGroup::_paddingRight)
            .Field("paddingTop", &LayoutGroup::_paddingTop)
            .Field("paddingBottom", &LayoutGroup::_paddingBottom)
            .Field("childAlignment", &LayoutGroup::_childAlignment);
    }

    // Serves both the horizontal and the vertical group, so a field added here appears in both and
    // a template can switch direction by changing only the component name.
    template <class T>
    static void Linear(ComponentRegistration<T>& type) {
        Group(type);
        type.Field("spacing", &LinearLayoutGroup::_spacing)
            .Field("controlChildWidth", &LinearLayoutGroup::_controlChildWidth)
            .Field("controlChildHeight", &LinearLayoutGroup::_controlChildHeight)
            .Field("childForceExpandWidth", &LinearLayoutGroup::_childForceExpandWidth)
            .Field("childForceExpandHeight", &LinearLayoutGroup::_childForceExpandHeight);
    }

    // View and Popup both get their fields from here, so an addition reaches both. The pointers
    // are to members of View, which works for Popup because it derives from View.
    template <class T>
    static void ViewFields(ComponentRegistration<T>& type) {
        type.Field("category", &View::_category)
            .Field("name", &View::_name)
            .Field("startHidden", &View::_startHidden)
            .Field("deactivateWhenHidden", &View::_deactivateWhenHidden)
            .Field("unscaledTime", &View::_unscaledTime)
            .Field("showEffects", &View::_showEffects)
            .Field("showDuration", &View::_showDuration)
            .Field("showDelay", &View::_showDelay)
            .Field("showEase", &View::_showEase)
            .Field("hideEffects", &View::_hideEffects)
            .Field("hideDuration", &View::_hideDuration)
            .Field("hideDelay", &View::_hideDelay)
            .Field("hideEase", &View::_hideEase)
            .Field("hiddenAlpha", &View::_hiddenAlpha)
            .Field("hiddenScale", &View::_hiddenScale);
    }

    // The type of the member behind each pointer decides how its template value is read, so
    // changing a member's type also changes what templates must write. Types with shared fields
    // keep their registration in a variable, pass it to a helper and then add their own; the
    // others chain everything in one expression.
    static void Register(ComponentRegistry& registry, di::ComponentInjectors& injectors) {
        registry.Register<RectTransform>("RectTransform")
            .Field("anchorMin", &RectTransform::_anchorMin)
            .Field("anchorMax", &RectTransform::_anchorMax)
            .Field("pivot", &RectTransform::_pivot)
            .Field("anchoredPosition", &RectTransform::_anchoredPosition)
            .Field("sizeDelta", &RectTransform::_sizeDelta);

        // Canvas and FlowController are registered through the injectors, which receive the
        // registry as well; the other components go to the registry directly.
        injectors.Register<Canvas>(registry, "Canvas")
            .Field("referenceResolution", &Canvas::_referenceResolution)
            .Field("matchWidthOrHeight", &Canvas::_matchWidthOrHeight)
            .Field("scaleWithScreenSize", &Canvas::_scaleWithScreenSize)
            .Field("scaleFactor", &Canvas::_scaleFactor)
            .Field("sortOrder", &Canvas::_sortOrder);

        registry.Register<CanvasGroup>("CanvasGroup")
            .Field("alpha", &CanvasGroup::_alpha)
            .Field("interactable", &CanvasGroup::_interactable)
            .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);

        auto image = registry.Register<Image>("Image");
        GraphicFields(image);
        // A template gives the sprite as a name, stored in _spriteName, and not as a sprite value.
        image.Field("sprite", &Image::_spriteName)
            .Field("preserveAspect", &Image::_preserveAspect)
            .Field("fillMethod", &Image::_fillMethod)
            .Field("fillOrigin", &Image::_fillOrigin)
            .Field("fillAmount", &Image::_fillAmount)
            .Field("fillClockwise", &Image::_fillClockwise)
            .Field("cornerRadius", &Image::_cornerRadius);

        auto text = registry.Register<Text>("Text");
        GraphicFields(text);
        // These writes bypass SetText and SetTerm, so Changed does not run; _dirty starts out
        // true, so the first read of a term still translates it. "parameters" fills the positional
        // list, so "5" and "gold" become {0} and {1}. When a template gives both text and term,
        // the term wins.
        text.Field("text", &Text::_text)
            .Field("term", &Text::_term)
            .Field("parameters", &Text::_templateParameters)
            .Field("fontSize", &Text::_fontSize)
            .Field("bold", &Text::_bold)
            .Field("align", &Text::_align)
            .Field("verticalAlign", &Text::_verticalAlign)
            .Field("wrap", &Text::_wrap)
            .Field("rich", &Text::_rich)
            .Field("outlineWidth", &Text::_outlineWidth)
            .Field("outlineColor", &Text::_outlineColor)
            .Field("lineSpacing", &Text::_lineSpacing);

        auto line = registry.Register<UiLineRenderer>("UiLineRenderer");
        GraphicFields(line);
        line.Field("points", &UiLineRenderer::_points).Field("lineWidth", &UiLineRenderer::_lineWidth);

        auto hole = registry.Register<HoleMask>("HoleMask");
        GraphicFields(hole);
        hole.Field("target", &HoleMask::_target)
            .Field("padding", &HoleMask::_padding)
            .Field("softness", &HoleMask::_softness)
            .Field("passThrough", &HoleMask::_passThrough);

        registry.Register<Button>("Button")
            .Field("target", &Button::_target)
            .Field("normalColor", &Button::_normalColor)
            .Field("pressedColor", &Button::_pressedColor)
            .Field("disabledColor", &Button::_disabledColor)
            .Field("interactable", &Button::_interactable);

        // A field left out of the template keeps its member initializer: vertical on, horizontal
        // off, inertia on, rate 0.135. Values go straight to the members, without the setters.
        // Whether drags are enabled has no template name and is set from code through
        // SetDragEnabled.
        registry.Register<ScrollView>("ScrollView")
            .Field("content", &ScrollView::_content)
            .Field("viewport", &ScrollView::_viewport)
            .Field("horizontal", &ScrollView::_horizontal)
            .Field("vertical", &ScrollView::_vertical)
            .Field("inertia", &ScrollView::_inertia)
            .Field("decelerationRate", &ScrollView::_decelerationRate);

        registry.Register<RecyclingList>("RecyclingList")
            .Field("scrollView", &RecyclingList::_scrollView)
            .Field("itemSize", &RecyclingList::_itemSize)
            .Field("spacing", &RecyclingList::_spacing);

        registry.Register<LayoutElement>("LayoutElement")
            .Field("minWidth", &LayoutElement::_minWidth)
            .Field("preferredWidth", &LayoutElement::_preferredWidth)
            .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
            .Field("minHeight", &LayoutElement::_minHeight)
            .Field("preferredHeight", &LayoutElement::_preferredHeight)
            .Field("flexibleHeight", &LayoutElement::_flexibleHeight)
            .Field("ignoreLayout", &LayoutElement::_ignoreLayout);

        auto horizontal = registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
        Linear(horizontal);
        auto vertical = registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
        Linear(vertical);

        // Uses Group and not Linear, because the grid has its own spacing member and sizes its
        // children by cellSize instead of the child control and expand switches.
        auto grid = registry.Register<GridLayoutGroup>("GridLayoutGroup");
        Group(grid);
        grid.Field("cellSize", &GridLayoutGroup::_cellSize)
            .Field("spacing", &GridLayoutGroup::_spacing)
            .Field("startAxis", &GridLayoutGroup::_startAxis)
            .Field("constraint", &GridLayoutGroup::_constraint)
            .Field("constraintCount", &GridLayoutGroup::_constraintCount);

        // Each axis has its own mode, so a text panel can keep its width with "unconstrained" and
        // follow its content's height with "preferred".
        registry.Register<ContentSizeFitter>("ContentSizeFitter")
            .Field("horizontalFit", &ContentSizeFitter::_horizontalFit)
            .Field("verticalFit", &ContentSizeFitter::_verticalFit);

        // These two have no template fields, but still need registering so that templates can name
        // them.
        registry.Register<RectMask>("RectMask");
        registry.Register<SafeArea>("SafeArea");

        // Mind the names: "textComponent" sets _text, while "value" sets _value. In the Text
        // component, by contrast, "text" is the string itself.
        registry.Register<InputField>("InputField")
            .Field("textComponent", &InputField::_text)
            .Field("placeholder", &InputField::_placeholder)
            .Field("characterLimit", &InputField::_characterLimit)
            .Field("value", &InputField::_value)
            .Field("interactable", &InputField::_interactable);

        auto view = registry.Register<View>("View");
        ViewFields(view);
        auto popup = registry.Register<Popup>("Popup");
        ViewFields(popup);

        // "graph" holds a key for the flow graph, not the graph's contents.
        injectors.Register<FlowController>(registry, "FlowController")
            .Field("graph", &FlowController::_graphKey)
            .Field("autoStart", &FlowController::_autoStart);

        registry.Register<ProgressIndicator>("ProgressIndicator")
            .Field("fill", &ProgressIndicator::_fill)
            .Field("duration", &ProgressIndicator::_duration)
            .Field("ease", &ProgressIndicator::_ease)
            .Field("value", &ProgressIndicator::_value);
    }
};

}  // namespace detail

// Keeps UiFields out of the callers' sight; they need only the registry and the injectors. Call it
// once, before building UI from templates that name these components.
void RegisterUiComponents(ComponentRegistry& registry, di::ComponentInjectors& injectors) {
    detail::UiFields::Register(registry, injectors);
}

}  // namespace platform
