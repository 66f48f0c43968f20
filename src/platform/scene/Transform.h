// Transform: the 2D placement every GameObject has (its first component).
//
// Local values are relative to the parent object: position, rotation in
// degrees (counter-clockwise), scale, and a layer, a depth value that takes no
// part in the maths and adds up along the parent chain. World values compose
// the parent chain (translate * rotate * scale). World rotation is the sum of
// the chain's rotations and LossyScale the product of its scales, exact as
// long as no parent mirrors (negative scale) or combines rotation with uneven
// scale. Under a parent with zero scale, world -> local cannot be inverted;
// points are then taken relative to the parent's position only. World values
// are cached and recomputed after this transform or an ancestor changes. Lives
// as long as its object. Main thread only.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace platform {

// What a transform's observer is told.
enum class TransformChange {
    Moved,            // its local position was set to a new value
    ParentChanging,   // it is about to leave its parent
    ParentChanged,    // it has a new parent
    AncestorChanged,  // an object above it has a new parent
};

// A component that implements this (a UI rectangle) is told of its object's
// transform changes.
class ITransformObserver {
public:
    virtual ~ITransformObserver() = default;
    virtual void OnTransformChanged(TransformChange change) = 0;
};

class Transform final : public Component {
public:
    Transform();

    [[nodiscard]] glm::vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec2 position);
    [[nodiscard]] float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] glm::vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec2 scale);
    [[nodiscard]] float LocalLayer() const { return _localLayer; }
    void SetLocalLayer(float layer);

    [[nodiscard]] glm::vec2 Position() const;
    void SetPosition(glm::vec2 worldPosition);
    [[nodiscard]] float Rotation() const;
    void SetRotation(float worldDegrees);
    [[nodiscard]] glm::vec2 LossyScale() const;
    [[nodiscard]] float Layer() const;
    void SetLayer(float worldLayer);

    // Local point of this transform -> world point, and back.
    [[nodiscard]] glm::vec2 TransformPoint(glm::vec2 localPoint) const;
    [[nodiscard]] glm::vec2 InverseTransformPoint(glm::vec2 worldPoint) const;

    // This transform's local space -> world, as a 2D affine matrix.
    [[nodiscard]] glm::mat3 LocalToWorldMatrix() const;
    [[nodiscard]] Transform* Parent() const;

    // Sets the local position without telling the observers (their own writes).
    void SetLocalPositionQuietly(glm::vec2 position);

private:
    friend class GameObject;

    [[nodiscard]] glm::mat3 LocalMatrix() const;
    [[nodiscard]] glm::vec2 ParentInversePoint(glm::vec2 worldPoint) const;
    // Clears the cached world values of this transform and those below it.
    void MarkWorldDirty();
    void UpdateWorld() const;
    [[nodiscard]] const glm::mat3& World() const;
    [[nodiscard]] const glm::mat3& WorldInverse() const;
    void Notify(TransformChange change);

    glm::vec2 _localPosition{0.0f};
    glm::vec2 _localScale{1.0f};
    float _localRotation = 0.0f;
    float _localLayer = 0.0f;
    // Set once a component of the object observes the transform.
    bool _observed = false;
    // A dirty transform has only dirty transforms below it, so marking can stop at one.
    mutable bool _worldDirty = true;
    mutable bool _inverseDirty = true;
    mutable float _worldRotation = 0.0f;
    mutable float _worldLayer = 0.0f;
    mutable glm::vec2 _lossyScale{1.0f};
    mutable glm::mat3 _world{1.0f};
    mutable glm::mat3 _worldInverse{1.0f};
};

}  // namespace platform
