/*
 * Shows holes and animators by taking objects from one pool, fitting them to their targets and
 * noting them in a record under the element's id. Hiding looks the record up, returns its objects
 * to the pool and marks the record free for the next id. Construct has to come before the first
 * show call, since without a pool nothing is shown. Each change to the hole records ends in
 * RefreshNoHoleFade, which keeps the plain fade opposite to the holes.
 */
#include "menu/tutorials/view/UITutorialHighlightElement.h"

#include <cmath>

#include "menu/tutorials/view/UISyncRectTransforms.h"
#include "menu/tutorials/view/UITutorialElementAnimator.h"
#include "platform/core/Log.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/RectTransform.h"

namespace Dravik::Tutorials {

namespace {

// The target's on-screen size in this node's canvas units, so a hole matches its target whatever
// canvas that is on.
glm::vec2 SizeInUnitsOf(const platform::RectTransform& node, const platform::RectTransform& target) {
    // LossyScale includes the parents' scale, so node must already sit under its final parent. A
    // target 240 wide on screen gives 120 for a node at scale 2. The absolute value handles
    // mirrored nodes, and a zero scale keeps the undivided size.
    const glm::vec2 scale = node.GetTransform().LossyScale();
    const glm::vec2 pixels = target.WorldRect().size;
    return {scale.x != 0.0f ? pixels.x / std::abs(scale.x) : pixels.x,
            scale.y != 0.0f ? pixels.y / std::abs(scale.y) : pixels.y};
}

}  // namespace

void UITutorialHighlightElement::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITutorialHighlightElement>(registry, "UITutorialHighlightElement")
        .Field("holesContainer", &UITutorialHighlightElement::_holesContainer)
        .Field("rectangleHoleTemplate", &UITutorialHighlightElement::_rectangleElementHoleTemplate)
        .Field("circleHoleTemplate", &UITutorialHighlightElement::_circleElementHoleTemplate)
        .Field("animatorsContainer", &UITutorialHighlightElement::_animatorsContainer)
        .Field("animatorTemplate", &UITutorialHighlightElement::_elementAnimatorTemplate)
        .Field("noHoleFade", &UITutorialHighlightElement::_noHoleFade);
}

// The constructor and destructor are defined here because the header only forward-declares
// ObjectPool, and unique_ptr needs the full type to delete it.
UITutorialHighlightElement::UITutorialHighlightElement() = default;
UITutorialHighlightElement::~UITutorialHighlightElement() = default;

// The pool's factory keeps a reference to the container, so the container must outlive this
// element's pool. Both members are set together, so a non-null _pool also means that _container
// can be dereferenced.
void UITutorialHighlightElement::Construct(platform::di::Container& container) {
    _container = &container;
    _pool = std::make_unique<platform::ObjectPool>(
        GetScene(), [&container](std::string_view key, platform::GameObject* parent) {
            return platform::di::InstantiateTemplate(container, key, parent);
        });
}

void UITutorialHighlightElement::Awake() {
    // Room for the usual step, so the first highlights already reuse their records.
    _activeHoles.reserve(4);
    _activeAnimators.reserve(4);
    // No record is in use at this point, so this shows the plain fade from the start.
    RefreshNoHoleFade();
}

// A freed record keeps its old id, so the used flag has to be tested along with the id. The
// pointer leads into the vector and is good only until _activeHoles grows.
UITutorialHighlightElement::HoleSet* UITutorialHighlightElement::FindHoles(std::string_view id) {
    for (HoleSet& set : _activeHoles) {
        if (set.used && set.id == id) {
            return &set;
        }
    }
    return nullptr;
}

UITutorialHighlightElement::AnimatorEntry* UITutorialHighlightElement::FindAnimator(std::string_view id) {
    for (AnimatorEntry& entry : _activeAnimators) {
        if (entry.used && entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// Anything but RECTANGLE gets the circle, NONE included, so ShowHole has to turn NONE away before
// it asks.
const std::string& UITutorialHighlightElement::HoleTemplateFor(ETutorialHoleShapeId shape) const {
    return shape == ETutorialHoleShapeId::RECTANGLE ? _rectangleElementHoleTemplate
                                                    : _circleElementHoleTemplate;
}

void UITutorialHighlightElement::ReturnToPool(platform::GameObject& object) {
    // An object the pool does not count as spawned is left as it is, so returning it a second time
    // has no effect.
    if (_pool != nullptr && _pool->IsSpawned(object)) {
        _pool->Despawn(object);
    }
}

void UITutorialHighlightElement::RefreshNoHoleFade() {
    platform::GameObject* fade = _noHoleFade.Get();
    if (fade == nullptr) {
        return;
    }
    bool anyHole = false;
    for (const HoleSet& set : _activeHoles) {
        // A used set whose list is empty, for example because all its targets were null, does not
        // count as a hole, so the plain fade stays on for it.
        anyHole = anyHole || (set.used && !set.holes.empty());
    }
    // Equal values mean the fade is in the wrong state: active while a hole is shown, or inactive
    // while none is. Only then is SetActive called, so repeated refreshes do not toggle the
    // object.
    if (fade->ActiveSelf() == anyHole) {
        fade->SetActive(!anyHole);
    }
}

void UITutorialHighlightElement::ShowHole(const std::string& id, const HighlightData& highlightData) {
    // The old set goes before the shape is checked, so a call with shape NONE still clears what
    // was shown under this id. HideHole has refreshed the fade by then, so the early return below
    // needs no refresh.
    if (FindHoles(id) != nullptr) {
        platform::Log::Warning("UITutorialHighlightElement", "ShowHole",
                               "Duplicate id = " + id + ". The oldest will be disabled");
        HideHole(id);
    }
    if (highlightData.HoleShapeId() == ETutorialHoleShapeId::NONE || _pool == nullptr) {
        return;
    }
    HoleSet* set = nullptr;
    for (HoleSet& candidate : _activeHoles) {
        if (!candidate.used) {
            set = &candidate;
            break;
        }
    }
    // No free record was found, so the list grows. The pointer is taken from the new element
    // afterwards, since growing may move the records.
    if (set == nullptr) {
        set = &_activeHoles.emplace_back();
    }
    set->used = true;
    set->id = id;
    set->holes.clear();
    const std::string& key = HoleTemplateFor(highlightData.HoleShapeId());
    platform::RectTransform* container = _holesContainer.Get();
    platform::GameObject* parent = container != nullptr ? &container->GetGameObject() : &GetGameObject();
    for (const auto& targetRef : highlightData.HoleRectTransforms()) {
        platform::RectTransform* target = targetRef.Get();
        // Null targets and failed spawns are skipped, so a set can hold fewer holes than the
        // highlight has targets.
        if (target == nullptr) {
            continue;
        }
        platform::GameObject* hole = _pool->Spawn(key, target->WorldRect().Center(), parent);
        if (hole == nullptr) {
            continue;
        }
        platform::RectTransform& rect = platform::RectTransform::Of(*hole);
        // The size is set after spawning because the conversion reads the hole's scale under its
        // parent. Centring comes after sizing, since resizing around an off-centre pivot would
        // shift the centre.
        rect.SetSizeDelta(SizeInUnitsOf(rect, *target));
        UISyncRectTransforms::CenterOn(rect, target->WorldRect().Center());
        // The hole's mask dims everything but the hole itself.
        if (auto* mask = hole->GetComponentInChildren<platform::HoleMask>(true)) {
            mask->SetTarget(&rect);
        }
        auto* sync = hole->GetComponent<UISyncRectTransforms>();
        // A hole that comes back from the pool can still carry the component from its last use. It
        // is added only when absent, and SetTarget below points it at the new target in either
        // case.
        if (sync == nullptr) {
            sync = &platform::di::AddInjectedComponent<UISyncRectTransforms>(*_container, *hole);
        }
        sync->SetTarget(target);
        set->holes.emplace_back(*hole);
    }
    RefreshNoHoleFade();
}

// An unknown id is ignored. Holes destroyed in the meantime resolve to null and are skipped, but
// their record is freed all the same.
void UITutorialHighlightElement::HideHole(std::string_view id) {
    HoleSet* set = FindHoles(id);
    if (set == nullptr) {
        return;
    }
    for (const auto& hole : set->holes) {
        if (platform::GameObject* object = hole.Get()) {
            ReturnToPool(*object);
        }
    }
    // Clearing keeps the vector's capacity, so the next set stored in this record can reuse the
    // memory.
    set->holes.clear();
    set->used = false;
    RefreshNoHoleFade();
}

void UITutorialHighlightElement::ShowAnimation(const std::string& id, const HighlightData& highlightData,
                                               const std::vector<ETutorialAnimationId>* animationIds) {
    // The previous animator is removed before the arguments are checked, so a call with null
    // animationIds only takes away what was shown. A list that is empty but not null still spawns
    // an animator, with all its widgets inactive.
    if (FindAnimator(id) != nullptr) {
        platform::Log::Warning("UITutorialHighlightElement", "ShowAnimation",
                               "Duplicate id = " + id + ". The oldest will be disabled");
        RemoveElementAnimator(id);
    }
    platform::RectTransform* target = highlightData.AnimationRectTransform();
    if (animationIds == nullptr || _pool == nullptr) {
        return;
    }
    if (target == nullptr) {
        platform::Log::Warning("UITutorialHighlightElement", "ShowAnimation",
                               "element " + id + " has animations but no animation area");
        return;
    }
    platform::RectTransform* container = _animatorsContainer.Get();
    platform::GameObject* parent = container != nullptr ? &container->GetGameObject() : &GetGameObject();
    auto* animator = _pool->Spawn<UITutorialElementAnimator>(_elementAnimatorTemplate,
                                                             target->WorldRect().Center(), parent);
    if (animator == nullptr) {
        return;
    }
    // Activated once it is under its parent, because its size is worked out from the scale it has
    // there.
    animator->Activate(*target, highlightData, *animationIds);
    platform::GameObject& object = animator->GetGameObject();
    auto* sync = object.GetComponent<UISyncRectTransforms>();
    if (sync == nullptr) {
        sync = &platform::di::AddInjectedComponent<UISyncRectTransforms>(*_container, object);
    }
    sync->SetTarget(target);
    // A record is taken only after every early return, so a failed call leaves no used entry
    // without an animator.
    AnimatorEntry* entry = nullptr;
    for (AnimatorEntry& candidate : _activeAnimators) {
        if (!candidate.used) {
            entry = &candidate;
            break;
        }
    }
    if (entry == nullptr) {
        entry = &_activeAnimators.emplace_back();
    }
    entry->used = true;
    entry->id = id;
    entry->animator = platform::Ref<UITutorialElementAnimator>(*animator);
}

void UITutorialHighlightElement::RemoveElementAnimator(std::string_view id) {
    AnimatorEntry* entry = FindAnimator(id);
    if (entry == nullptr) {
        return;
    }
    if (UITutorialElementAnimator* animator = entry->animator.Get()) {
        // Stopped before it goes back, so no widget keeps animating in the pool and the next user
        // gets it with all widgets inactive.
        animator->Deactivate();
        ReturnToPool(animator->GetGameObject());
    }
    // Done even when the animator no longer exists, so the record becomes free in every case.
    entry->animator.Reset();
    entry->used = false;
}

bool UITutorialHighlightElement::IsExistsPoolByTemplate(std::string_view templateKey) const {
    return _pool != nullptr && _pool->HasKey(templateKey);
}

// pool is written on both paths and is null when the result is false. One pool serves all template
// keys, so every key that is found yields the same pool.
bool UITutorialHighlightElement::TryFindPoolByTemplate(std::string_view templateKey,
                                                       platform::ObjectPool*& pool) const {
    pool = IsExistsPoolByTemplate(templateKey) ? _pool.get() : nullptr;
    return pool != nullptr;
}

// Counts the recorded references without resolving them; an id that is not shown gives 0.
int UITutorialHighlightElement::ActiveHoleCount(std::string_view id) const {
    for (const HoleSet& set : _activeHoles) {
        if (set.used && set.id == id) {
            return static_cast<int>(set.holes.size());
        }
    }
    return 0;
}

// Null means either that the id has no record in use or that its animator has been destroyed.
UITutorialElementAnimator* UITutorialHighlightElement::ActiveAnimator(std::string_view id) const {
    for (const AnimatorEntry& entry : _activeAnimators) {
        if (entry.used && entry.id == id) {
            return entry.animator.Get();
        }
    }
    return nullptr;
}

void UITutorialHighlightElement::GetActiveHoles(std::vector<platform::RectTransform*>& out) const {
    out.clear();
    for (const HoleSet& set : _activeHoles) {
        if (!set.used) {
            continue;
        }
        for (const auto& hole : set.holes) {
            // Holes whose object is gone are left out, so the list can be shorter than the sum of
            // the ActiveHoleCount values.
            if (platform::GameObject* object = hole.Get()) {
                out.push_back(&platform::RectTransform::Of(*object));
            }
        }
    }
}

// Walks every record without checking the used flag: a free one has an empty hole list and a reset
// animator, so nothing is returned twice. Clearing the records here rather than through HideHole
// means the fade is refreshed once, at the end, when no hole is left and it is shown again. The
// records themselves stay for the next enable.
void UITutorialHighlightElement::OnDisable() {
    for (HoleSet& set : _activeHoles) {
        for (const auto& hole : set.holes) {
            if (platform::GameObject* object = hole.Get()) {
                ReturnToPool(*object);
            }
        }
        set.holes.clear();
        set.used = false;
    }
    for (AnimatorEntry& entry : _activeAnimators) {
        if (UITutorialElementAnimator* animator = entry.animator.Get()) {
            animator->Deactivate();
            ReturnToPool(animator->GetGameObject());
        }
        entry.animator.Reset();
        entry.used = false;
    }
    RefreshNoHoleFade();
}

}  // namespace Dravik::Tutorials
