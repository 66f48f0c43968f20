/*
 * Loads assets by manifest key, counts references to them, and builds objects and scenes from
 * them. Load, LoadAsync (through Step), Instantiate and LoadSceneAsync share one table of loaded
 * assets, and each success adds a reference that a Release must balance. For instances and scenes
 * that Release is tied to the object's destruction or the scene's unloading. Read does the file
 * work and leaves the table alone, which lets nested templates be read without being counted.
 * Callbacks registered elsewhere capture this loader, so they are removed in the destructor or
 * test _alive first.
 */
#include "platform/assets/Assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/store/Json.h"
#include <BrevokSourceDir.h>

namespace platform {
namespace {

// Fills bytes only for a regular file of at most limit bytes. After a failed read bytes may hold
// partial data, so callers use it only when the result is true.
bool ReadFile(const std::filesystem::path& path, std::uintmax_t limit, std::string& bytes,
              std::string& error) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code || !std::filesystem::is_regular_file(path, code)) {
        error = "cannot read the file";
        return false;
    }
    if (size > limit) {
        error = fmt::format("the file is larger than {} bytes", limit);
        return false;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        error = "cannot open the file";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    stream.read(bytes.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken is refused here instead of being returned with a
    // tail of zero bytes.
    if (static_cast<std::uintmax_t>(stream.gcount()) != size) {
        error = "the file could not be read whole";
        return false;
    }
    return true;
}

// True when path, with links resolved, is inside folder.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::error_code code;
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, code);
    if (code) {
        return false;
    }
    // A path that does not exist still resolves, so a missing file passes this check and is
    // reported by ReadFile.
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, code);
    if (code) {
        return false;
    }
    auto baseEnd = base.end();
    // A trailing empty element ("dir/") is not a name.
    if (!base.empty() && base.filename().empty()) {
        --baseEnd;
    }
    // Comparing component by component keeps "/data/assets2/x" out of "/data/assets", which a
    // plain text prefix test would let in.
    auto [mismatch, unused] = std::mismatch(base.begin(), baseEnd, target.begin(), target.end());
    return mismatch == baseEnd;
}

}  // namespace

std::filesystem::path Assets::DefaultRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* fromEnvironment = std::getenv("BREVOK_ASSETS");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";
}

Assets::Assets(FrameLoop& loop, const ComponentRegistry& registry, std::filesystem::path root,
               std::filesystem::path manifest)
    : _loop(loop),
      _root(std::move(root)),
      _templates(registry, [this](std::string_view key) { return ResolveTemplate(key); }) {
    const std::string manifestName = manifest.generic_string();
    std::string text;
    std::string error;
    if (!AssetManifest::IsSafeRelativePath(manifestName)) {
        Log::Error("Assets", "Assets",
                   fmt::format("manifest '{}' must be a path inside the assets folder", manifestName));
    } else if (!ReadFile(_root / manifest, MaximumFileBytes, text, error)) {
        Log::Error("Assets", "Assets", fmt::format("{}: {}", (_root / manifest).string(), error));
    } else {
        _manifest = AssetManifest::Parse(text, manifestName);
    }
    // Registered even when the manifest failed, so pending LoadAsync calls still complete, with
    // null.
    _stepId = _loop.Add(
        FramePhase::Update, [this] { Step(); }, AssetLoopOrder::Completion);
}

// The step and the Destroyed handlers hold this pointer, so they must be gone before the loader
// is. The instances themselves live on.
Assets::~Assets() {
    _loop.Remove(_stepId);
    for (Instance& instance : _instances) {
        if (GameObject* object = instance.object.Get(); object != nullptr) {
            object->Destroyed.Unsubscribe(instance.subscription);
        }
    }
}

// Reads and parses one file without touching the loaded table or the counts; Load adds those. A
// failure is logged with the key and the manifest path, and gives null.
std::shared_ptr<const Asset> Assets::Read(std::string_view key, const AssetManifest::Entry& entry) const {
    const std::filesystem::path path = _root / entry.path;
    auto fail = [&](std::string_view problem) {
        Log::Error("Assets", "Load", fmt::format("'{}' ({}): {}", key, entry.path.generic_string(), problem));
        return std::shared_ptr<const Asset>();
    };
    // The manifest has checked only the text of the path; a link inside the folder can still point
    // elsewhere.
    if (!IsInside(_root, path)) {
        return fail("the file resolves outside the assets folder");
    }
    std::string bytes;
    std::string error;
    if (!ReadFile(path, MaximumFileBytes, bytes, error)) {
        return fail(error);
    }
    auto asset = std::make_shared<Asset>(std::string(key), entry.type, path, std::move(bytes));
    switch (entry.type) {
        case AssetType::Json:
        case AssetType::Scene:
            asset->_json = Json::Read(asset->_bytes, JsonComments::Allowed);
            if (asset->_json.is_discarded()) {
                return fail("not valid JSON");
            }
            // Checked here so that LoadSceneAsync can index "roots" as an array without testing it
            // again.
            if (entry.type == AssetType::Scene &&
                (!asset->_json.is_object() || !asset->_json.contains("roots") ||
                 !asset->_json["roots"].is_array())) {
                return fail("a scene needs {\"roots\": [nodes]}");
            }
            break;
        case AssetType::Template:
            asset->_template = Template::Parse(asset->_bytes, entry.path.generic_string());
            if (!asset->_template) {
                return fail("not a template");
            }
            break;
        case AssetType::Text:
        case AssetType::Binary:
            break;
    }
    return asset;
}

std::shared_ptr<const Asset> Assets::Load(std::string_view key) {
    const AssetManifest::Entry* entry = _manifest.Find(key);
    if (entry == nullptr) {
        Log::Error("Assets", "Load", fmt::format("unknown key '{}'", key));
        return nullptr;
    }
    // A loaded key returns the same object again without reading the file.
    if (auto loaded = _loaded.find(key); loaded != _loaded.end()) {
        ++loaded->second.references;
        return loaded->second.asset;
    }
    std::shared_ptr<const Asset> asset = Read(key, *entry);
    // Failures are not stored, so the next Load of the key tries the file again.
    if (asset) {
        _loaded.emplace(std::string(key), Loaded{asset, 1});
    }
    return asset;
}

void Assets::Release(std::string_view key) {
    auto loaded = _loaded.find(key);
    if (loaded == _loaded.end()) {
        Log::Warning("Assets", "Release", fmt::format("'{}' is not loaded", key));
        return;
    }
    // After two Loads the count is 2; the first Release leaves 1 and the second reaches 0 and
    // drops the entry.
    if (--loaded->second.references <= 0) {
        _loaded.erase(loaded);
    }
}

int Assets::ReferenceCount(std::string_view key) const {
    auto loaded = _loaded.find(key);
    return loaded != _loaded.end() ? loaded->second.references : 0;
}

void Assets::LoadAsync(std::string key, Callback callback) {
    // The frame number is kept so that Step can tell requests of the current frame from older
    // ones.
    _requests.push_back({std::move(key), std::move(callback), _loop.GetClock().FrameCount()});
}

void Assets::Step() {
    if (_requests.empty()) {
        return;
    }
    const std::int64_t frame = _loop.GetClock().FrameCount();
    std::vector<Request> batch;
    // Callbacks may call LoadAsync, which appends to _requests. Working on a separate batch keeps
    // this loop's iteration valid.
    batch.swap(_requests);
    std::vector<Request> waiting;
    for (Request& request : batch) {
        // A request made in frame 10 waits through any step of frame 10 and is served in frame 11.
        if (request.requestFrame >= frame) {
            waiting.push_back(std::move(request));
            continue;
        }
        // The reference is added even when there is no callback, so such a request acts as a
        // preload that still needs a Release.
        std::shared_ptr<const Asset> asset = Load(request.key);
        if (!request.callback) {
            continue;
        }
        // An exception from one callback is logged here so that the rest of the batch is still
        // served.
        try {
            request.callback(asset);
        } catch (const std::exception& error) {
            Log::Exception(Log::Format("Assets", "LoadAsync",
                                       fmt::format("'{}': callback threw: {}", request.key, error.what())));
        } catch (...) {
            Log::Exception(
                Log::Format("Assets", "LoadAsync", fmt::format("'{}': callback threw", request.key)));
        }
    }
    // Requests made by callbacks keep their place after the ones still waiting.
    for (Request& request : _requests) {
        waiting.push_back(std::move(request));
    }
    _requests.swap(waiting);
}

// The lookup handed to _templates for nested keys. It adds no reference, and a key that is loaded
// but is no template gives null.
std::shared_ptr<const Template> Assets::ResolveTemplate(std::string_view key) {
    if (auto loaded = _loaded.find(key); loaded != _loaded.end()) {
        return loaded->second.asset->GetTemplate();
    }
    const AssetManifest::Entry* entry = _manifest.Find(key);
    if (entry == nullptr || entry->type != AssetType::Template) {
        return nullptr;
    }
    // Nested templates are read for the one instantiation, not kept.
    std::shared_ptr<const Asset> asset = Read(key, *entry);
    return asset ? asset->GetTemplate() : nullptr;
}

GameObject* Assets::Instantiate(std::string_view key, Scene& scene, GameObject* parent,
                                const Templates::Injector& inject) {
    detail::SceneRuntime::Scope scope(scene.Runtime());
    // On success the new instance takes over this reference; the failure paths below give it back.
    std::shared_ptr<const Asset> asset = Load(key);
    if (!asset) {
        return nullptr;
    }
    if (asset->Type() != AssetType::Template) {
        Log::Error("Assets", "Instantiate",
                   fmt::format("'{}' is a {} asset, not a template", key, AssetTypeName(asset->Type())));
        Release(key);
        return nullptr;
    }
    GameObject* object = _templates.Instantiate(*asset->GetTemplate(), scene, parent, inject);
    if (object == nullptr) {
        Release(key);
        return nullptr;
    }
    Instance instance;
    instance.object = Ref<GameObject>(object);
    // The plain address serves only for comparison in InstanceDestroyed, which never reads through
    // it.
    instance.address = object;
    instance.key = std::string(key);
    instance.subscription = object->Destroyed.Subscribe([this, object] { InstanceDestroyed(object); });
    _instances.push_back(std::move(instance));
    return object;
}

void Assets::InstanceDestroyed(GameObject* address) {
    auto found = std::find_if(_instances.begin(), _instances.end(),
                              [&](const Instance& instance) { return instance.address == address; });
    if (found == _instances.end()) {
        return;
    }
    // The key is moved out first because erasing the entry would destroy it before Release can use
    // it.
    std::string key = std::move(found->key);
    _instances.erase(found);
    Release(key);
}

bool Assets::ReleaseInstance(GameObject& instance) {
    auto found = std::find_if(_instances.begin(), _instances.end(), [&](const Instance& candidate) {
        return candidate.object.Get() == &instance && !candidate.released;
    });
    if (found == _instances.end()) {
        return false;
    }
    // Destruction is deferred, so the entry stays for a while; the flag makes a second call return
    // false. The reference is dropped later, by InstanceDestroyed.
    found->released = true;
    Destroy(instance);
    return true;
}

std::shared_ptr<SceneOperation> Assets::LoadSceneAsync(std::string_view key, SceneManager& scenes,
                                                       Templates::Injector inject) {
    // The function below runs later, so it owns a copy of the key instead of a view of the
    // caller's text.
    std::string name(key);
    std::weak_ptr<const char> alive = _alive;
    return scenes.LoadSceneAsync(name, [this, name, alive, inject = std::move(inject)](Scene& scene) {
        // Must come before any use of this, since the loader may be gone by the time the scene is
        // built.
        if (alive.expired()) {
            throw std::runtime_error(fmt::format("the asset loader of '{}' is gone", name));
        }
        std::shared_ptr<const Asset> asset = Load(name);
        if (!asset) {
            throw std::runtime_error(fmt::format("scene asset '{}' did not load", name));
        }
        if (asset->Type() != AssetType::Scene) {
            // No unload handler exists yet, so the reference has to be returned here.
            Release(name);
            throw std::runtime_error(fmt::format("'{}' is not a scene asset", name));
        }
        // The scene holds its asset until it unloads.
        auto subscription = std::make_shared<SubscriptionId>(0);
        // The handler needs its own subscription id, which is known only once Subscribe returns.
        // Both sides therefore share one number that is filled in afterwards.
        SceneManager& manager = scene.Manager();
        Ref<Scene> owner(&scene);
        *subscription =
            manager.SceneUnloaded.Subscribe([this, name, alive, owner, subscription, &manager](Scene& gone) {
                // The manager reports other scenes here too; only the scene that was built may
                // drop the reference.
                if (&gone != owner.Get()) {
                    return;
                }
                // Unsubscribing ends the handler after its one Release.
                manager.SceneUnloaded.Unsubscribe(*subscription);
                if (!alive.expired()) {
                    Release(name);
                }
            });
        const nlohmann::json& roots = asset->Json()["roots"];
        for (std::size_t i = 0; i < roots.size(); ++i) {
            // Template::Parse takes text, so the node is written back to JSON. Messages name it by
            // file and index, such as "main.json: roots[0]".
            std::shared_ptr<const Template> root = Template::Parse(
                roots[i].dump(), fmt::format("{}: roots[{}]", asset->Path().filename().string(), i));
            // A root that does not parse is skipped and the others are still built.
            if (root) {
                _templates.Instantiate(*root, scene, nullptr, inject);
            }
        }
    });
}

}  // namespace platform
