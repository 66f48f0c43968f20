// SceneOperation: the progress of one asynchronous scene load or unload.
//
// Handed out as a shared_ptr by SceneManager; the manager keeps its own share
// until the operation is done, so callers may drop theirs. Completed is raised
// exactly once, on the main thread, never inside the call that started the
// operation, so subscribing right after the call is always in time.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"

namespace platform {

class SceneOperation {
public:
    enum class Kind { Load, Unload };

    SceneOperation(Kind kind, std::string sceneName) : _kind(kind), _sceneName(std::move(sceneName)) {}
    SceneOperation(const SceneOperation&) = delete;
    SceneOperation& operator=(const SceneOperation&) = delete;

    [[nodiscard]] Kind GetKind() const { return _kind; }
    [[nodiscard]] const std::string& SceneName() const { return _sceneName; }
    // 0 while queued, 0.9 once built with activation held, 1 when done.
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _done; }
    // False when done because the scene is unknown, its builder threw, or it was not loaded.
    [[nodiscard]] bool Succeeded() const { return _succeeded; }
    // The loaded scene once a load is done (null after it unloads); for an
    // unload, the scene until it is gone.
    [[nodiscard]] Scene* GetScene() const { return _scene.Get(); }

    // Default true. While false a built scene waits at 0.9 without activating.
    [[nodiscard]] bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    Event<SceneOperation&> Completed;

private:
    friend class SceneManager;

    Kind _kind;
    std::string _sceneName;
    Ref<Scene> _scene;
    float _progress = 0.0f;
    bool _done = false;
    bool _succeeded = false;
    bool _allowSceneActivation = true;
};

}  // namespace platform
