/*
 * Forward-declares the UI types so headers can name them in pointers, references and signatures
 * without including their definitions. Code that creates one, calls its members or needs its size
 * must include the type's own header, as the .cpp files do.
 */
#pragma once
namespace platform {
class BackButtonService;
class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class EventSystem;
class FlowController;
class FlowGraph;
class FlowNode;
class Graphic;
class GridLayoutGroup;
class HoleMask;
class Image;
class InputField;
class LayoutElement;
class LayoutGroup;
class LinearLayoutGroup;
class Localization;
class Popup;
class PopupService;
class ProgressIndicator;
class RecyclingList;
class RectMask;
class RectTransform;
class SafeArea;
class ScrollView;
class Signal;
class SignalService;
class SpriteLibrary;
class Text;
class TextInput;
class UiLineRenderer;
class UiSystem;
class View;
class ViewRegistry;
struct PointerEvent;
struct UiDrawContext;
namespace detail {
// Registers the UI components' template fields; a friend of each.
struct UiFields;
}  // namespace detail
}  // namespace platform
