// SceneManager: the loaded scenes, their loading and unloading, and the
// frame-loop phases that drive their components and routines.
//
// Scenes are registered by build index and name with a builder that fills a
// new scene with objects. Loads are additive and asynchronous; a request made
// in frame N (or between frames N and N+1) is handled in frame N+1's Update,
// before the services' tick (SceneLoopOrder::Loading): the builder runs, and
// if activation is allowed the scene goes live at once (Awake/OnEnable, then
// SceneLoaded, then the operation's Completed). Its components' Start and
// first Update follow in frame N+2. So a load takes one frame; with
// activation held it waits at progress 0.9 and activates in the first loading
// step after activation is allowed. A held load does not block other
// operations. Unloads follow the same one-frame rule: SceneUnloading, every
// object destroyed (routines stop), SceneUnloaded, Completed.
//
// The first scene to go live becomes the active scene; unloading the active
// scene passes the role to the earliest loaded one left. The persistent scene
// (app-wide objects) is live from the start, never unloaded and not listed
// among the loaded scenes. Scene references stay valid until the scene is
// unloaded. Destroy the manager before the services its components use: its
// destructor destroys every object (OnDisable/OnDestroy run) without raising
// its own events. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/SceneFwd.h"
#include "platform/scene/SceneOperation.h"

namespace platform {

namespace SceneLoopOrder {
inline constexpr int Loading = -500;                              // Update: scene loads and unloads
inline constexpr int Components = LoopOrder::Default;             // FixedUpdate / Update / LateUpdate hooks
inline constexpr int EndOfFrameRoutines = LoopOrder::EndOfFrame;  // after drawing
}  // namespace SceneLoopOrder

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(FrameLoop& loop);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A negative index, or an index or name already registered, is logged and ignored.
    void Register(int buildIndex, std::string name, Builder builder);

    // An unknown index or name is logged; the operation then fails at the next loading step.
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name);
    // Loads an unregistered scene (build index -1) filled by builder.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string name, Builder builder);
    // Fails for the persistent scene and for a scene already unloaded by then.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);
    // An empty scene, live at once (build index -1); raises SceneLoaded.
    Scene& CreateScene(std::string name);

    [[nodiscard]] Scene* GetActiveScene() const { return _activeScene; }
    // False (logged) for the persistent scene or one that is not loaded.
    bool SetActiveScene(Scene& scene);
    [[nodiscard]] Scene* GetSceneByName(std::string_view name) const;
    [[nodiscard]] Scene* GetSceneByBuildIndex(int buildIndex) const;
    [[nodiscard]] int SceneCount() const { return static_cast<int>(_scenes.size()); }
    // Loaded scenes in load order; null when out of range.
    [[nodiscard]] Scene* GetSceneAt(int index) const;
    [[nodiscard]] Scene& PersistentScene() { return *_persistent; }

    // Moves a root object (and its subtree) into a loaded scene; false (logged) otherwise.
    bool MoveToScene(GameObject& root, Scene& scene);
    // Keeps a root object alive across scene unloads.
    bool MoveToPersistent(GameObject& root);

    [[nodiscard]] FrameLoop& Loop() const { return _loop; }

    // A built scene about to go live: its objects exist, none has had Awake yet.
    Event<Scene&> SceneActivating;
    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloading;
    Event<Scene&> SceneUnloaded;

private:
    struct Registration {
        int buildIndex;
        std::string name;
        Builder builder;
    };
    struct Pending {
        std::shared_ptr<SceneOperation> operation;
        std::int64_t requestFrame;
        Builder builder;
        int buildIndex = -1;
        std::unique_ptr<Scene> building;
        bool built = false;
        bool known = true;
    };

    std::shared_ptr<SceneOperation> Queue(SceneOperation::Kind kind, std::string name, Builder builder,
                                          int buildIndex, Scene* target, bool known);
    void Step();
    bool StepLoad(Pending& pending);
    void StepUnload(Pending& pending);
    static void Finish(SceneOperation& operation, bool succeeded);
    void AddLoaded(std::unique_ptr<Scene> scene);

    FrameLoop& _loop;
    std::unique_ptr<detail::SceneRuntime> _runtime;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Registration> _registered;
    std::deque<Pending> _pending;
    Scene* _activeScene = nullptr;
    LoopCallbackId _stepId = 0;
};

}  // namespace platform
