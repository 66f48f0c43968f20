/*
 * Declares the animation types by name, so that headers can refer to them without including their
 * definitions.
 */
#pragma once
namespace platform {
class Animator;
class AnimatorController;
struct AnimatorDefinition;
struct AnimationClip;
struct AnimationTrack;
struct AnimationEventKey;
struct AnimatorState;
struct AnimatorTransition;
struct AnimatorParameter;
struct TransitionCondition;
enum class AnimatorParameterType;
}  // namespace platform
