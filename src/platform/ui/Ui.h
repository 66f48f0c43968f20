// The UI module: canvases of anchored rectangles drawn over the world, with
// images, texts, lines, buttons, scroll views, layout groups, canvas groups, masks
// and input fields; an event system routing fingers to them; views and
// popups shown and hidden with animations; the back-button service; named
// signals and flow graphs; localization; tween shortcuts for UI values.
//
// Lifetimes: UiSystem lives as long as the app and must outlive every
// canvas tree (destroy scenes first); UI nodes are scene objects (keep
// Ref<T> across frames); a flow graph lives with its FlowController.
// Rules for callers: build UI from templates in assets/ui/ (format in
// docs/formats/ui-templates.md), register the components once with
// RegisterUiComponents, find named parts with FindPart, change rectangles
// through RectTransform (not the Transform's position), and re-parent UI
// nodes with worldPositionStays = false. Handlers run on the main thread in
// Update (input) or EndOfFrame (flow node callbacks). Each header holds the
// contract of its type.
#pragma once

#include "platform/ui/BackButtonService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/FlowController.h"
#include "platform/ui/FlowGraph.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Popup.h"
#include "platform/ui/PopupService.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SignalService.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiInstaller.h"
#include "platform/ui/UiLineRenderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewRegistry.h"
