/*
 * Forward declarations that let a header name the tween types without including their definitions.
 */
#pragma once
namespace platform {
class Curve;
class Sequence;
class Tween;
class TweenManager;
class TweenTag;
enum class Ease;
enum class LoopType;
struct Keyframe;
template <class T>
struct TweenTraits;
}  // namespace platform
