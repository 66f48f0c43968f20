/*
 * Builds the long-lived services in dependency order, exposes them to the project container, and
 * tears them down in an order of its own. The constructor only registers BindPlatform as an
 * installer; the bindings are made when the project runs its installers. Bound instances are
 * references to objects held here or by the platform services, so the container must not outlive
 * them.
 */
#include "platform/runner/App.h"

#include "platform/audio/SoundOnClick.h"
#include "platform/store/Store.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiInstaller.h"

namespace platform {

App::App(PlatformServices& services, Options options, std::filesystem::path dataFolder,
         std::filesystem::path assetsRoot)
    : _services(services),
      _options(std::move(options)),
      _data{std::move(dataFolder)},
      _scenes(std::make_unique<SceneManager>(services.loop)) {
    _assets = std::make_unique<Assets>(services.loop, _registry, std::move(assetsRoot));
    if (_data.path.empty()) {
        // No data folder could be made: the run goes on with nothing saved.
        _store = std::make_unique<InMemorySettingsStore>();
    } else {
        auto store = std::make_unique<SqliteSettingsStore>(_data.path / SqliteSettingsStore::FileName);
        // Only the SQLite store can honor this option; a run that fell back to the in-memory store
        // ignores it.
        if (_options.killAfterCommit) {
            store->KillAfterCommitOf(*_options.killAfterCommit);
        }
        _store = std::move(store);
    }
    // Saves commit without waiting for the disk; these are the moments to sync them to it.
    _storeFlushes.Add(services.loop.PauseChanged, [this](bool paused) {
        if (paused) {
            _store->Flush();
        }
    });
    _storeFlushes.Add(services.loop.FocusChanged, [this](bool hasFocus) {
        if (!hasFocus) {
            _store->Flush();
        }
    });
    _storeFlushes.Add(services.loop.Quitting, [this] { _store->Flush(); });
    _tweens = std::make_unique<TweenManager>(services.loop);
    // The UI receives the tweens by reference and the assets as a raw pointer, so both must exist
    // by now and be released after it.
    _ui = std::make_unique<UiSystem>(UiServices{services.loop, services.input, services.draw, services.layers,
                                                services.text, services.textures, *_tweens, _assets.get()});
    RegisterUiComponents(_registry, _injectors);
    SoundOnClick::Register(_registry, _injectors);
    _project = std::make_unique<di::ProjectContext>(services.loop, *_scenes, _assets.get(), _injectors);
    _project->AddInstaller([this](di::Container& container) { BindPlatform(container); });
}

App::~App() {
    // The order is spelled out because members are otherwise destroyed in reverse declaration
    // order, which would take the project down before the scenes, while scene objects may still
    // use its services in OnDestroy.
    _project->DisposeScenes();
    _scenes.reset();
    _project.reset();
    _ui.reset();
    _tweens.reset();
    _assets.reset();
    _store->Flush();
}

void App::Start() {
    _project->Start();
}

void App::BindPlatform(di::Container& container) {
    container.BindInstance(_services.input);
    container.BindInstance(_services.layers);
    container.BindInstance(_services.textures);
    container.BindInstance(_services.text);
    container.BindInstance(_services.draw);
    container.BindInstance(_services.capture);
    container.BindInstance(_services.device);
    container.BindInstance(_services.scheduler);
    container.BindInstance(_registry);
    container.BindInstance<ISettingsStore>(*_store);
    container.BindInstance(_data);
    container.BindInstance(*_tweens);
    InstallUi(container, *_ui);
}

}  // namespace platform
