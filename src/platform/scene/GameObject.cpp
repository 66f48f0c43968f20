/*
 * Implements the object tree: ownership through parent and root lists, and the waking and sleeping
 * of components as objects go live or stop being live. SetActive and SetParent share one pattern:
 * they record IsLive before the change, compare it afterwards, and walk the subtree with WakeTree
 * or SleepTree only when it differs. Hooks run during those walks and may alter the tree, so the
 * walks use pointer snapshots and test the state again at each step. Destruction and end-of-frame
 * callbacks are passed on to the scene's runtime.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

// A copy of a list of owned pointers, kept inline while it is short, so waking or sleeping a small
// tree (a pooled entry, a widget) leaves the heap alone.
template <class T>
class PointerSnapshot {
public:
    // Up to 16 pointers fit inline; a list of 17 goes wholly to the heap vector. The pointers do
    // not own anything, so an entry removed during the walk must stay allocated until the walk
    // ends.
    explicit PointerSnapshot(const std::vector<std::unique_ptr<T>>& owners) : _size(owners.size()) {
        T** out = _inline.data();
        if (_size > _inline.size()) {
            _heap.resize(_size);
            out = _heap.data();
        }
        for (std::size_t i = 0; i < _size; ++i) {
            out[i] = owners[i].get();
        }
    }
    PointerSnapshot(const PointerSnapshot&) = delete;
    PointerSnapshot& operator=(const PointerSnapshot&) = delete;

    [[nodiscard]] T* const* begin() const { return _size > _inline.size() ? _heap.data() : _inline.data(); }
    [[nodiscard]] T* const* end() const { return begin() + _size; }

private:
    std::array<T*, 16> _inline{};
    std::vector<T*> _heap;
    std::size_t _size = 0;
};

// Splits "a/b/c"; false for an empty path or an empty name in it.
bool SplitPath(std::string_view path, std::vector<std::string_view>& names) {
    if (path.empty()) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view name = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // Catches a leading, doubled or trailing slash. For "a/" the second round starts at 2, the
        // length of the path, and gets an empty name; names already holds "a" by then, so its
        // content counts only when the result is true.
        if (name.empty()) {
            return false;
        }
        names.push_back(name);
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name, bool active)
    : _name(std::move(name)), _scene(&scene), _life(std::make_shared<const char>(0)), _activeSelf(active) {
    // Attached in the constructor so that it precedes every other component. _transform is still
    // null while this call runs, which is why Attach tests it before use.
    _transform = &AddComponent<Transform>();
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (!object->_activeSelf) {
            return false;
        }
    }
    return true;
}

// The destroy flags are read on this object alone, while activity is checked up through all
// ancestors.
bool GameObject::IsLive() const {
    return !_destroying && !_destroyed && _scene->IsLoaded() && ActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) {
        return;
    }
    detail::SceneRuntime::Scope scope(_scene->Runtime());
    const bool wasLive = IsLive();
    _activeSelf = active;
    // Under an inactive parent both readings are false: the flag changes but no hook runs. The
    // object then wakes, or stays asleep, when the parent is activated.
    const bool isLive = IsLive();
    if (!wasLive && isLive) {
        WakeTree();
    } else if (wasLive && !isLive) {
        SleepTree();
    }
}

void GameObject::WakeTree() {
    // Snapshots: a hook may add, remove or move components and children.
    const PointerSnapshot<Component> components(_components);
    for (Component* component : components) {
        // An earlier hook may have deactivated or destroyed this object, so the remaining
        // components must not be woken. The same test guards the children below.
        if (!IsLive()) {
            return;
        }
        // Skips a component that no longer belongs to this object since the snapshot was taken.
        if (component->_gameObject == this) {
            component->Wake();
        }
    }
    const PointerSnapshot<GameObject> children(_children);
    for (GameObject* child : children) {
        if (!IsLive()) {
            return;
        }
        // A child switched off by its own flag stays asleep along with its subtree; its own
        // SetActive(true) wakes it later.
        if (child->_parent == this && child->_activeSelf && !child->_destroyed) {
            child->WakeTree();
        }
    }
}

void GameObject::SleepTree() {
    const PointerSnapshot<Component> components(_components);
    for (Component* component : components) {
        // The reverse of the test in WakeTree: if an OnDisable hook made the object live again,
        // the rest of the walk would put live components to sleep.
        if (IsLive()) {
            return;
        }
        component->Sleep();
    }
    const PointerSnapshot<GameObject> children(_children);
    for (GameObject* child : children) {
        if (IsLive()) {
            return;
        }
        if (child->_parent == this && child->_activeSelf) {
            child->SleepTree();
        }
    }
}

// Takes ownership and makes the component findable before waking it, so its hooks can already look
// it up on this object. The type id must be set beforehand because it selects the bit: ids 3 and
// 67 both map to bit 3, so a set bit means "perhaps here" and only a clear one rules a type out.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    _typeBits |= TypeBit(attached._typeId);
    _components.push_back(std::move(component));
    ++_componentsVersion;
    if (_transform != nullptr && attached.As<ITransformObserver>() != nullptr) {
        _transform->_observed = true;
    }
    if (!attached._isTransform && IsLive()) {
        detail::SceneRuntime::Scope scope(_scene->Runtime());
        attached.Wake();
    }
    return attached;
}

// Unlinks this object from its parent's children or the scene's roots, keeping the order of the
// others. The caller must store the result, since dropping it deletes the object. _scene is left
// as it was.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& owned) { return owned.get() == this; });
    std::unique_ptr<GameObject> owned;
    if (found != siblings.end()) {
        owned = std::move(*found);
        siblings.erase(found);
    }
    _parent = nullptr;
    return owned;
}

void GameObject::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

void GameObject::NotifyParentChanged(bool moved) {
    _transform->Notify(moved ? TransformChange::ParentChanged : TransformChange::AncestorChanged);
    // Indexed, with the size read on each pass, because an observer may change the child list and
    // that would invalidate iterators.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->NotifyParentChanged(false);
    }
}

void GameObject::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    auto current = std::find_if(siblings.begin(), siblings.end(),
                                [this](const std::unique_ptr<GameObject>& child) { return child.get() == this; });
    const auto last = static_cast<int>(siblings.size()) - 1;
    // The index is the final position. In A B C D, moving A to 2 rotates the first three into B C
    // A D, and moving D to 1 gives A D B C; an index of 99 is held to 3. The list contains at
    // least this object, so last is never negative.
    const auto target = siblings.begin() + std::clamp(index, 0, last);
    if (current < target) {
        std::rotate(current, current + 1, target + 1);
    } else if (target < current) {
        std::rotate(target, current, current + 1);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    if (_destroying || _destroyed || (parent != nullptr && (parent->_destroying || parent->_destroyed))) {
        Log::Error("GameObject", "SetParent", Path() + ": destroyed objects cannot be re-parented");
        return;
    }
    // Starts at the new parent itself, so making an object its own parent is refused as well. A
    // cycle would make every walk up the ancestors endless.
    for (const GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            Log::Error("GameObject", "SetParent", Path() + ": an object cannot go under its own descendant");
            return;
        }
    }
    detail::SceneRuntime::Scope scope(_scene->Runtime());
    Transform& transform = GetTransform();
    // World values are read while the old parent is still linked; after the move they would be
    // worked out from the new one.
    const glm::vec2 position = transform.Position();
    const float rotation = transform.Rotation();
    const glm::vec2 scale = transform.LossyScale();
    const float layer = transform.Layer();
    const bool wasLive = IsLive();

    // Sent before the detach, so observers still see the old parent.
    transform.Notify(TransformChange::ParentChanging);
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    Scene& target = parent != nullptr ? *parent->_scene : *_scene;
    if (parent != nullptr) {
        parent->_children.push_back(std::move(owned));
        _parent = parent;
    } else {
        // _parent needs no assignment here because DetachFromOwner has already cleared it.
        target._roots.push_back(std::move(owned));
    }
    if (&target != _scene) {
        SetSceneRecursive(target);
    }
    transform.MarkWorldDirty();
    NotifyParentChanged(true);

    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetLayer(layer);
        const glm::vec2 parentScale =
            parent != nullptr ? parent->GetTransform().LossyScale() : glm::vec2(1.0f);
        glm::vec2 local = transform.LocalScale();
        // Divides out the new parent's scale per axis: a world scale of 6 under a parent scale of
        // 2 becomes a local 3. Where the parent's scale is 0 no local value could restore it, so
        // the axis keeps its present local scale.
        for (int axis = 0; axis < 2; ++axis) {
            if (parentScale[axis] != 0.0f) {
                local[axis] = scale[axis] / parentScale[axis];
            }
        }
        transform.SetLocalScale(local);
    }

    // Moving between two live places runs no wake or sleep hooks; only a change of liveness,
    // through the new ancestors or the new scene, does.
    const bool isLive = IsLive();
    if (!wasLive && isLive) {
        WakeTree();
    } else if (wasLive && !isLive) {
        SleepTree();
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return _children[static_cast<std::size_t>(index)].get();
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) {
        return nullptr;
    }
    return _components[static_cast<std::size_t>(index)].get();
}

namespace {

// Searches with backtracking: for "a/b" with two children named "a", the second is tried when the
// first has no "b". names must not be empty, which SplitPath ensures.
GameObject* FindBelow(const GameObject& from, const std::vector<std::string_view>& names, std::size_t depth) {
    for (int i = 0; i < from.ChildCount(); ++i) {
        GameObject* child = from.GetChild(i);
        if (child->Name() != names[depth]) {
            continue;
        }
        if (depth + 1 == names.size()) {
            return child;
        }
        if (GameObject* found = FindBelow(*child, names, depth + 1); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// The path starts at the children and leaves out this object's own name, unlike the text from
// Path(). The names are views into path, which only has to last for this call.
GameObject* GameObject::Find(std::string_view path) const {
    std::vector<std::string_view> names;
    if (!SplitPath(path, names)) {
        return nullptr;
    }
    return FindBelow(*this, names, 0);
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const GameObject* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        path = ancestor->_name + "/" + path;
    }
    return path;
}

void Destroy(GameObject& object) {
    object.GetScene().Runtime().QueueDestroy(object);
}

void Destroy(Component& component) {
    component.GetScene().Runtime().QueueDestroy(component);
}

void DestroyImmediate(GameObject& object) {
    object.GetScene().Runtime().DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    component.GetScene().Runtime().DestroyNow(component);
}

void CallAtEndOfFrame(GameObject& target, std::function<void()> callback) {
    // Calling an empty std::function throws, so an empty callback is dropped here rather than
    // failing at the end of the frame.
    if (!callback) {
        return;
    }
    // A weak reference, because the target may be gone when the callback runs.
    Ref<GameObject> ref(target);
    target.GetScene().Runtime().Loop().Post(
        FramePhase::EndOfFrame,
        [ref, callback = std::move(callback)] {
            GameObject* object = ref.Get();
            // A target that is queued but not yet destroyed still resolves through the Ref, so the
            // flag has to be tested separately.
            if (object != nullptr && !object->_destroyQueued) {
                callback();
            }
        },
        SceneLoopOrder::EndOfFrameRoutines);
}

}  // namespace platform
