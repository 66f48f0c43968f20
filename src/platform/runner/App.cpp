#include "platform/runner/App.h"

#include "platform/store/Store.h"

namespace platform {

App::App(PlatformServices& services, Options options, std::filesystem::path dataFolder,
         std::filesystem::path assetsRoot)
    : _services(services), _options(std::move(options)), _data{std::move(dataFolder)}, _scenes(std::make_unique<SceneManager>(services.loop)) {
    _assets = std::make_unique<Assets>(services.loop, _registry, std::move(assetsRoot));
    if (_data.path.empty()) {
        // No data folder could be made: the run goes on with nothing saved.
        _store = std::make_unique<InMemorySettingsStore>();
    } else {
        _store = std::make_unique<SqliteSettingsStore>(_data.path / SqliteSettingsStore::FileName);
    }
    _project = std::make_unique<di::ProjectContext>(services.loop, *_scenes, _assets.get(), _injectors);
    _project->AddInstaller([this](di::Container& container) { BindPlatform(container); });
}

App::~App() {
    _project->DisposeScenes();
    _scenes.reset();
    _project.reset();
    _assets.reset();
    _store->Save();
}

void App::Start() { _project->Start(); }

void App::BindPlatform(di::Container& container) {
    container.BindInstance(_services.input);
    container.BindInstance(_services.layers);
    container.BindInstance(_services.textures);
    container.BindInstance(_services.text);
    container.BindInstance(_services.draw);
    container.BindInstance(_services.scheduler);
    container.BindInstance(_registry);
    container.BindInstance<ISettingsStore>(*_store);
    container.BindInstance(_data);
}

}  // namespace platform
