#include "platform/scene/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

#include "platform/scene/GameObject.h"

namespace platform {
namespace {

constexpr float SingularDeterminant = 1e-12f;

bool IsSingular(const glm::mat3& matrix) {
    const float det = matrix[0][0] * matrix[1][1] - matrix[1][0] * matrix[0][1];
    return std::fabs(det) < SingularDeterminant;
}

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

glm::mat3 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec2 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? Apply(parent->LocalToWorldMatrix(), _localPosition) : _localPosition;
}

glm::vec2 Transform::ParentInversePoint(glm::vec2 worldPoint) const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return worldPoint;
    }
    const glm::mat3 matrix = parent->LocalToWorldMatrix();
    if (IsSingular(matrix)) {
        return worldPoint - glm::vec2(matrix[2]);
    }
    return Apply(glm::inverse(matrix), worldPoint);
}

void Transform::SetPosition(glm::vec2 worldPosition) {
    _localPosition = ParentInversePoint(worldPosition);
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = Parent();
    _localRotation = parent != nullptr ? worldDegrees - parent->Rotation() : worldDegrees;
}

glm::vec2 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LossyScale() * _localScale : _localScale;
}

float Transform::Layer() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Layer() + _localLayer : _localLayer;
}

void Transform::SetLayer(float worldLayer) {
    const Transform* parent = Parent();
    _localLayer = parent != nullptr ? worldLayer - parent->Layer() : worldLayer;
}

glm::vec2 Transform::TransformPoint(glm::vec2 localPoint) const {
    return Apply(LocalToWorldMatrix(), localPoint);
}

glm::vec2 Transform::InverseTransformPoint(glm::vec2 worldPoint) const {
    const glm::mat3 matrix = LocalToWorldMatrix();
    if (IsSingular(matrix)) {
        return worldPoint - glm::vec2(matrix[2]);
    }
    return Apply(glm::inverse(matrix), worldPoint);
}

}  // namespace platform
