/*
 * Computes 2D world placement on demand from local values and the parent chain. Setters store a
 * local value and mark this transform and those below it dirty; a later read of a world value goes
 * through World(), which refreshes the ancestors first. World setters convert their argument to a
 * local value through the parent and then use the local setters. Of the setters, only a position
 * change tells observers.
 */
#include "platform/scene/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

#include "platform/scene/GameObject.h"

namespace platform {
namespace {

constexpr float SingularDeterminant = 1e-12f;

// Takes the determinant of the rotation and scale part, which is the area a unit square gets. A
// scale of (0, 5) gives 0 and is singular, while (0.001, 0.001) gives 0.000001 and can still be
// inverted.
bool IsSingular(const glm::mat3& matrix) {
    const float det = matrix[0][0] * matrix[1][1] - matrix[1][0] * matrix[0][1];
    return std::fabs(det) < SingularDeterminant;
}

// The third coordinate of 1 is what makes the translation column count.
glm::vec2 Apply(const glm::mat3& matrix, glm::vec2 point) {
    return glm::vec2(matrix * glm::vec3(point, 1.0f));
}

}  // namespace

Transform::Transform() {
    _isTransform = true;
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(glm::vec2 position) {
    if (position == _localPosition) {
        return;
    }
    _localPosition = position;
    // Marked before the observers are told, so an observer that reads a world value gets the new
    // one.
    MarkWorldDirty();
    Notify(TransformChange::Moved);
}

void Transform::SetLocalPositionQuietly(glm::vec2 position) {
    if (position != _localPosition) {
        _localPosition = position;
        MarkWorldDirty();
    }
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees != _localRotation) {
        _localRotation = degrees;
        MarkWorldDirty();
    }
}

void Transform::SetLocalScale(glm::vec2 scale) {
    if (scale != _localScale) {
        _localScale = scale;
        MarkWorldDirty();
    }
}

void Transform::SetLocalLayer(float layer) {
    if (layer != _localLayer) {
        _localLayer = layer;
        MarkWorldDirty();
    }
}

void Transform::Notify(TransformChange change) {
    if (!_observed) {
        return;
    }
    const GameObject& object = GetGameObject();
    // The count is read again on each turn, because an observer may add or remove components while
    // it is being told.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (auto* observer = component->As<ITransformObserver>();
            observer != nullptr && !component->IsDestroyed()) {
            observer->OnTransformChanged(change);
        }
    }
}

void Transform::MarkWorldDirty() {
    if (_worldDirty) {
        return;
    }
    _worldDirty = true;
    _inverseDirty = true;
    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        object.GetChild(i)->GetTransform().MarkWorldDirty();
    }
}

// glm matrices are built by columns: the scaled x axis, the scaled y axis, then the position. With
// rotation 90, scale (2, 1) and position (5, 0), the local point (1, 0) lands at (5, 2).
glm::mat3 Transform::LocalMatrix() const {
    const float radians = glm::radians(_localRotation);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    glm::mat3 matrix(1.0f);
    matrix[0] = glm::vec3(c * _localScale.x, s * _localScale.x, 0.0f);
    matrix[1] = glm::vec3(-s * _localScale.y, c * _localScale.y, 0.0f);
    matrix[2] = glm::vec3(_localPosition, 1.0f);
    return matrix;
}

void Transform::UpdateWorld() const {
    if (const Transform* parent = Parent()) {
        // This call must come first: it refreshes the parent's cached rotation, layer and scale,
        // which are read directly below. It also leaves no dirty transform above a clean one,
        // which MarkWorldDirty relies on when it stops early.
        const glm::mat3& above = parent->World();
        _world = above * LocalMatrix();
        _worldRotation = parent->_worldRotation + _localRotation;
        _worldLayer = parent->_worldLayer + _localLayer;
        _lossyScale = parent->_lossyScale * _localScale;
    } else {
        _world = LocalMatrix();
        _worldRotation = _localRotation;
        _worldLayer = _localLayer;
        _lossyScale = _localScale;
    }
    _worldDirty = false;
    _inverseDirty = true;
}

const glm::mat3& Transform::World() const {
    if (_worldDirty) {
        UpdateWorld();
    }
    return _world;
}

// The inverse is computed on first use after a change. Callers rule out a singular matrix before
// they come here.
const glm::mat3& Transform::WorldInverse() const {
    const glm::mat3& world = World();
    if (_inverseDirty) {
        _worldInverse = glm::inverse(world);
        _inverseDirty = false;
    }
    return _worldInverse;
}

glm::mat3 Transform::LocalToWorldMatrix() const {
    return World();
}

// The parent's matrix is enough, so this transform's own cache isn't refreshed.
glm::vec2 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? Apply(parent->World(), _localPosition) : _localPosition;
}

glm::vec2 Transform::ParentInversePoint(glm::vec2 worldPoint) const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return worldPoint;
    }
    const glm::mat3& matrix = parent->World();
    if (IsSingular(matrix)) {
        // With a parent of zero scale at (10, 0), the world point (13, 4) becomes (3, 4).
        return worldPoint - glm::vec2(matrix[2]);
    }
    return Apply(parent->WorldInverse(), worldPoint);
}

void Transform::SetPosition(glm::vec2 worldPosition) {
    SetLocalPosition(ParentInversePoint(worldPosition));
}

// World() is called for its side effect of refreshing the cached rotation; LossyScale and Layer do
// the same for theirs.
float Transform::Rotation() const {
    (void)World();
    return _worldRotation;
}

// Rotations add up along the chain, so a subtraction is enough: world 90 under a parent at 30
// gives local 60. SetLayer works the same way.
void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? worldDegrees - parent->Rotation() : worldDegrees);
}

glm::vec2 Transform::LossyScale() const {
    (void)World();
    return _lossyScale;
}

float Transform::Layer() const {
    (void)World();
    return _worldLayer;
}

void Transform::SetLayer(float worldLayer) {
    const Transform* parent = Parent();
    SetLocalLayer(parent != nullptr ? worldLayer - parent->Layer() : worldLayer);
}

glm::vec2 Transform::TransformPoint(glm::vec2 localPoint) const {
    return Apply(World(), localPoint);
}

glm::vec2 Transform::InverseTransformPoint(glm::vec2 worldPoint) const {
    const glm::mat3& matrix = World();
    if (IsSingular(matrix)) {
        return worldPoint - glm::vec2(matrix[2]);
    }
    return Apply(WorldInverse(), worldPoint);
}

}  // namespace platform
