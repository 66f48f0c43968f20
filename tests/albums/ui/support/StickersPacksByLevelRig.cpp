/*
 * Runs the packs-by-wins view against a real pack queue and album record on a headless canvas. The
 * constructor prepares what needs no container: texts, component types, the popup registry and the
 * spawner's canvas. Build creates the packs rig and, in its start callback, adds the UI and battle
 * bindings and keeps the container's address, so AddView, Window, Get and Progress belong after
 * it. Counter, Bar and IsScreenLocked read the scene objects themselves, while Progress reads the
 * album record, which lets a test compare what is displayed with what is stored.
 */
#include "albums/ui/support/StickersPacksByLevelRig.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "albums/ui/collect/StickerPackCollectController.h"
#include "albums/ui/packs_by_level/StickersPacksByLevelAlbumsModuleInstaller.h"
#include "albums/ui/packs_by_level/UIStickersPacksByLevel.h"
#include "albums/ui/packs_by_level/UIStickersPacksByLevelProgressWidget.h"
#include "albums/ui/widgets/AlbumsWidgetsInstaller.h"
#include "menu/shell/UIErrorPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/PopupService.h"
#include "platform/ui/Text.h"

namespace albums_ui_testing {

using albums_testing::MakeConfig;
using albums_testing::MakeContainer;
using albums_testing::MakePack;

platform::Popup* RigPopupSpawner::SpawnPopup(std::string_view popupName, bool) {
    // Recorded before the failure check, so a name set to fail still counts as requested.
    spawned.emplace_back(popupName);
    // The match is on the exact name, so one popup can fail while the others still spawn.
    if (popupName == failOn) {
        throw std::runtime_error("no " + std::string(popupName) + " today");
    }
    // ui and parent are dereferenced without a check and come from the rig's constructor;
    // container is filled in only by Build.
    const platform::PopupService::Entry* entry = ui->Popups().Find(popupName);
    if (entry == nullptr) {
        return nullptr;
    }
    platform::GameObject* made = ui->Instantiate(entry->templateKey, *parent, container);
    return made != nullptr ? made->GetComponent<platform::Popup>() : nullptr;
}

// An exception from SpawnPopup passes straight through to the caller, and nothing is shown.
platform::Popup* RigPopupSpawner::ShowPopup(std::string_view popupName, bool withInjection) {
    platform::Popup* popup = SpawnPopup(popupName, withInjection);
    if (popup != nullptr) {
        popup->Show();
    }
    return popup;
}

StickersPacksByLevelRig::StickersPacksByLevelRig() : HeadlessUi("main_menu") {
    _ui.GetLocalization().LoadLanguage(
        "en", nlohmann::json::parse(std::ifstream(platform::Assets::DefaultRoot() / "localization/en.json")),
        "en.json");
    _ui.GetLocalization().SetLanguage("en");
    // The view under test and the pack collect popup take their components from two different
    // installers, and the screen locker registers on its own, so three registrations are needed.
    Albums::StickersPacksByLevel::StickersPacksByLevelAlbumsModuleInstaller::RegisterComponents(_registry,
                                                                                                _injectors);
    Albums::UI::AlbumsWidgetsInstaller::RegisterComponents(_registry, _injectors);
    brevok::Menu::UIScreenLockerPopup::Register(_registry, _injectors);
    _ui.Popups().LoadRegistry(nlohmann::json::parse(R"({"popups": {
        "UIScreenLockerPopup": {"template": "ui/menu/screen_locker_popup"},
        "UIStickerPackCollectPopup": {"template": "ui/albums/pack_collect_popup"}}})"),
                              "rig");
    // Only gathered here; Build attaches it to the container, which does not exist yet.
    objects.scene = &_scene;
    objects.assets = &_assets;
    objects.injectors = &_injectors;
    popups.ui = &_ui;
    popups.parent = &_canvas.GetGameObject();
}

// _packs is a member and is destroyed after this body but before the base class that holds the
// canvas, so the canvas has to be destroyed by hand first.
StickersPacksByLevelRig::~StickersPacksByLevelRig() {
    // The canvas goes before the services its components point at.
    platform::DestroyImmediate(_canvas.GetGameObject());
}

void StickersPacksByLevelRig::Build(Entries targets, Albums::StickersPacksByLevelWinsRuntimeData progress,
                                    bool hasAlbum) {
    // This container holds configuration; the dependency container is the c passed to the callback
    // below. Packs and targets have to be set before it is moved into the rig.
    Albums::AlbumConfigsContainer container = MakeContainer(2, 2, {2});
    container.StickersPacksDataContainers().SetBalance(
        {MakePack("pack_a", {Albums::EStickerRarity::COMMON}, 1),
         MakePack("pack_b", {Albums::EStickerRarity::COMMON}, 1)});
    container.StickersPacksByLevelWinsConfig().SetBalance(std::move(targets));
    _packs = std::make_unique<albums_testing::AlbumsPacksRig>(MakeConfig(2, 2), std::move(container));
    _packs->Start([this](platform::di::Container& c) {
        c.SetObjectContext(&objects);
        // Kept for AddView and Window, which run after this callback has returned.
        _container = &c;
        popups.container = &c;
        c.Bind<platform::UiSystem>().FromInstance(_ui);
        c.Bind<brevok::Menu::IGamePopupDiSpawnService>().FromInstance(popups);
        c.Bind<Albums::StickerPackCollectController>().AsSingle();
        c.Bind<brevok::Gameplays::GameplayStateController>().FromInstance(gameplay);
        c.Bind<brevok::Gameplays::ILevelController>().FromInstance(levels);
        Albums::StickersPacksByLevel::StickersPacksByLevelAlbumsModuleInstaller({}).InstallBindings(c);
    });
    // Has to follow Start, because both Get and MakeAlbum use the running packs rig. Without an
    // album the progress argument goes unused.
    if (hasAlbum) {
        Get<Albums::AlbumsCurrentRuntimeDataController>().SetCurrentAlbumRuntimeData(MakeAlbum(progress),
                                                                                     true);
    }
}

// Two sets of two locked stickers, the same shape as the MakeConfig(2, 2) used in Build. Needs
// Build first, since the date is taken from the packs rig's clock.
Albums::AlbumRuntimeData StickersPacksByLevelRig::MakeAlbum(
    Albums::StickersPacksByLevelWinsRuntimeData progress) const {
    std::vector<Albums::StickersSetRuntimeData> sets;
    for (int i = 0; i < 2; ++i) {
        const std::string setId = "set_" + std::to_string(i);
        sets.emplace_back(setId, std::to_string(i + 1),
                          std::vector<Albums::StickerRuntimeData>{
                              {setId, setId + "_0", Albums::EStickerRarity::COMMON, false, false},
                              {setId, setId + "_1", Albums::EStickerRarity::COMMON, false, false}});
    }
    return Albums::AlbumRuntimeData("album_1", 1, _packs->clock.now, std::move(sets), progress, "", true,
                                    false, false);
}

// Each call adds one more view and leaves earlier ones on the canvas, so a test can hold several
// at once. Null when the template cannot be made or carries no such view.
Albums::StickersPacksByLevel::UIStickersPacksByLevel* StickersPacksByLevelRig::AddView() {
    platform::GameObject* made =
        _ui.Instantiate("ui/albums/packs_by_level_view", _canvas.GetGameObject(), _container);
    return made != nullptr ? made->GetComponent<Albums::StickersPacksByLevel::UIStickersPacksByLevel>()
                           : nullptr;
}

// The path is relative to the view's object and tied to the shipped template: renaming or moving
// these children there means changing it here and in Bar.
std::string StickersPacksByLevelRig::Counter(
    const Albums::StickersPacksByLevel::UIStickersPacksByLevel& view) {
    return view.GetGameObject()
        .Find("bump/progress/counter")
        ->GetComponent<platform::Text>()
        ->DisplayedText();
}

float StickersPacksByLevelRig::Bar(const Albums::StickersPacksByLevel::UIStickersPacksByLevel& view) {
    return view.GetGameObject().Find("bump/progress/fill")->GetComponent<platform::Image>()->FillAmount();
}

// Looks at direct children only, which suffices because the spawner places its popups right under
// the canvas. A locker that is neither visible nor showing does not end the search, as a later one
// may be up.
bool StickersPacksByLevelRig::IsScreenLocked() const {
    for (int i = 0; i < _canvas.GetGameObject().ChildCount(); ++i) {
        platform::GameObject* child = _canvas.GetGameObject().GetChild(i);
        if (child->GetComponent<brevok::Menu::UIScreenLockerPopup>() == nullptr) {
            continue;
        }
        const auto* popup = child->GetComponent<platform::Popup>();
        if (popup != nullptr && (popup->IsVisible() || popup->IsShowing())) {
            return true;
        }
    }
    return false;
}

// Several windows may be bound to this interface, so the right one is picked by its order id. The
// result is a reference and cannot be null, hence the throw when none matches.
brevok::Menu::IOrderedShowWindow& StickersPacksByLevelRig::Window() {
    for (brevok::Menu::IOrderedShowWindow* window :
         _container->ResolveAll<brevok::Menu::IOrderedShowWindow>()) {
        if (window->WindowOrderId() == "stickers_packs_by_level") {
            return *window;
        }
    }
    throw std::logic_error("no stickers_packs_by_level window");
}

// Returns a copy, so a value taken before a win does not follow later changes; call it again to
// see them.
Albums::StickersPacksByLevelWinsRuntimeData StickersPacksByLevelRig::Progress() {
    return Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData().PacksByWins;
}

}  // namespace albums_ui_testing
