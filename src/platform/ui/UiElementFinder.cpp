/*
 * Resolves a slash-separated path to one scene object and judges whether a press would reach it.
 * FindObject splits the path, gathers the matching objects from the sorted canvases in
 * front-to-back order, and runs Check on them until one is ready. Find then runs Check on the
 * chosen object to produce the lookup it returns. Nothing is cached between calls, so each answer
 * reflects the scene at that moment.
 */
#include "platform/ui/UiElementFinder.h"

#include <vector>

#include <fmt/core.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace platform {
namespace {

// Empty names are kept, so the result has at least one entry and callers may use front(). With
// "A/b", start goes 0, 2, 4 and the loop ends after "A" and "b"; "A/" gives "A" and "". The views
// point into path, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Every object under node matching names[depth..], top-drawn first.
void Collect(GameObject& node, const std::vector<std::string_view>& names, std::size_t depth,
             std::vector<GameObject*>& out) {
    if (depth == names.size()) {
        out.push_back(&node);
        return;
    }
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        GameObject* child = node.GetChild(i);
        // Inactive children still match, so that Check can report them as hidden instead of the
        // path seeming not to exist.
        if (child != nullptr && !child->IsDestroyed() && child->Name() == names[depth]) {
            Collect(*child, names, depth + 1, out);
        }
    }
}

// What an input gate on top hands a press at point on to; null when top is no gate or keeps it.
GameObject* ForwardedTarget(const GameObject& top, glm::vec2 point) {
    for (int i = 0; i < top.ComponentCount(); ++i) {
        Component* component = top.GetComponentAt(i);
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        // The first active forwarder decides, even when it answers null; later ones are not asked.
        if (auto* forwarder = component->As<IPointerForwarder>()) {
            return forwarder->ForwardedTarget(point);
        }
    }
    return nullptr;
}

// A null object is below nothing and gives false.
bool IsSelfOrBelow(const GameObject* object, const GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

const char* StateText(const View& view) {
    if (view.IsShowing()) {
        return "is showing";
    }
    if (view.IsHiding()) {
        return "is hiding";
    }
    return "is hidden";
}

}  // namespace

GameObject* UiElementFinder::FindObject(std::string_view path) const {
    const std::vector<std::string_view> names = SplitPath(path);
    std::vector<GameObject*> matches;
    const std::vector<Canvas*>& canvases = _system.SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject& root = (*it)->GetGameObject();
        if (root.Name() == names.front()) {
            // Starts at depth 1 because the root itself has already matched names[0].
            Collect(root, names, 1, matches);
        }
    }
    // With no ready match, the front-most one is returned, so Find can say why it is not ready.
    GameObject* first = nullptr;
    for (GameObject* match : matches) {
        if (Check(*match).status == InputTargetLookup::Status::Ready) {
            return match;
        }
        if (first == nullptr) {
            first = match;
        }
    }
    return first;
}

InputTargetLookup UiElementFinder::Find(std::string_view path) const {
    GameObject* object = FindObject(path);
    if (object == nullptr) {
        return InputTargetLookup{InputTargetLookup::Status::Missing, {}, "no element at that path"};
    }
    return Check(*object);
}

// The tests run in a fixed order and the first that fails supplies the status, so an inactive
// button under a hidden view is reported as inactive.
InputTargetLookup UiElementFinder::Check(GameObject& node) const {
    using Status = InputTargetLookup::Status;
    if (!node.ActiveInHierarchy()) {
        return {Status::Hidden, {}, node.Path() + " is inactive"};
    }
    for (GameObject* above = &node; above != nullptr; above = above->Parent()) {
        const View* view = above->GetComponent<View>();
        if (view != nullptr && view->IsActiveAndEnabled() && !view->IsVisible()) {
            return {Status::Hidden, {}, fmt::format("{} {}", above->Path(), StateText(*view))};
        }
    }
    if (CanvasGroup::AlphaOf(node) <= 0.0f) {
        return {Status::Hidden, {}, "transparent"};
    }
    const Button* button = node.GetComponent<Button>();
    // A button answers for itself; the canvas groups are asked directly only when the node has
    // none.
    if (button != nullptr ? !button->IsInteractable() : !CanvasGroup::AllowsInteraction(node)) {
        return {Status::NotInteractable, {}, {}};
    }
    const RectTransform* rect = node.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return {Status::Missing, {}, node.Path() + " is not a UI element"};
    }
    const glm::vec2 centre = rect->WorldRect().Center();
    const glm::vec2 screen = _system.ScreenSize();
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y) {
        return {Status::Hidden, {}, "off the screen"};
    }
    const GameObject* top = _system.Events().RaycastTop(centre);
    if (top == nullptr) {
        return {Status::NotInteractable, {}, "nothing at its centre takes presses"};
    }
    // A hit on a descendant counts, such as a label lying over its button. A hit on a parent or
    // sibling does not, unless that object forwards the press to the node or something below it.
    if (!IsSelfOrBelow(top, node)) {
        if (const GameObject* through = ForwardedTarget(*top, centre);
            through != nullptr && IsSelfOrBelow(through, node)) {
            return {Status::Ready, centre, {}};
        }
        return {Status::Covered, {}, top->Path()};
    }
    return {Status::Ready, centre, {}};
}

}  // namespace platform
