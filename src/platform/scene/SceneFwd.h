/*
 * Declares the scene types by name alone, so headers that use just pointers or references needn't
 * include their definitions.
 */
#pragma once
namespace platform {
class Component;
class ComponentRegistry;
class GameObject;
class Routine;
class Scene;
class SceneManager;
class SceneOperation;
class Template;
class Templates;
class Transform;
struct RoutineHandle;
template <class T>
class Ref;
namespace detail {
class SceneRuntime;
class RoutineScheduler;
struct RoutineState;
}  // namespace detail
}  // namespace platform
