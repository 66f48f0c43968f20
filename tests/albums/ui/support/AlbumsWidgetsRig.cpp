/*
 * Puts shipped album templates on a headless canvas with real album services behind them. The
 * constructor registers the component types, loads texts and icons and points the popup spawner at
 * the canvas; Build then binds the services and, after the last binding, starts the economy rig
 * and the audio. Content that a test wants to change has to be changed between those two moments.
 * After Build, the star and album helpers resolve their services from the same container the
 * widgets are injected from, so both sides see one state. MakeAlbumsConfig and MakeAlbum build
 * their ids by the same pattern, which is how an album's record matches its configuration.
 */
#include "albums/ui/support/AlbumsWidgetsRig.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/analytics/AlbumStarsCurrencyAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/config/AlbumsRemoteConfig.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/data/AlbumRuntimeDataSaveLoadProvider.h"
#include "albums/core/data/AlbumRuntimeDataValidator.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/ui/widgets/AlbumsWidgetsInstaller.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "menu/shell/BackButtonWrapper.h"
#include "menu/shell/HideByBackButtonService.h"
#include "menu/shell/UIHideByBackButton.h"
#include "menu/tutorials/view/UIAppTutorialButton.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "platform/ui/PopupService.h"
#include "skins/inventory/ui/InventoryUiComponents.h"

namespace albums_ui_testing {
namespace {

// "album_stars" has to stay in this list, because Stars and SetStars look it up by that id and
// dereference the result.
nlohmann::ordered_json Currencies() {
    return nlohmann::ordered_json::parse(R"({"currencies": [
        {"type": "Soft", "default_amount": 100, "save_lifetime_totals": true},
        {"type": "Hard", "default_amount": 10, "save_lifetime_totals": true},
        {"type": "Skipit", "default_amount": 0},
        {"type": "album_stars", "default_amount": 0}]})");
}

}  // namespace

platform::Popup* TemplatePopupSpawner::SpawnPopup(std::string_view popupName, bool) {
    // The request is recorded before any lookup, so spawned also holds names that are unknown or
    // whose template gave no popup.
    spawned.emplace_back(popupName);
    if (ui == nullptr || parent == nullptr) {
        return nullptr;
    }
    const platform::PopupService::Entry* entry = ui->Popups().Find(popupName);
    if (entry == nullptr) {
        return nullptr;
    }
    platform::GameObject* made = ui->Instantiate(entry->templateKey, *parent, container);
    // An object without a Popup gives null just as a failed instantiation does; the caller cannot
    // tell the two apart.
    return made != nullptr ? made->GetComponent<platform::Popup>() : nullptr;
}

// Goes through SpawnPopup, so a shown popup is recorded once. The injection flag is passed along
// but has no effect there: the container is handed to the instantiation either way.
platform::Popup* TemplatePopupSpawner::ShowPopup(std::string_view popupName, bool withInjection) {
    platform::Popup* popup = SpawnPopup(popupName, withInjection);
    if (popup != nullptr) {
        popup->Show();
    }
    return popup;
}

// Sets and stickers are numbered from 0. MakeAlbumsConfig(4, 3) gives "set_0" to "set_3" and
// twelve stickers from "set_0_0" to "set_3_2"; a count of 0 gives an empty list.
Albums::AlbumsConfig MakeAlbumsConfig(int setsCount, int stickersPerSet) {
    std::vector<Albums::StickersSetConfig> sets;
    for (int i = 0; i < setsCount; ++i) {
        Albums::StickersSetConfig set;
        set._id = "set_" + std::to_string(i);
        set._titleLocalizedString = "Albums/Sets/" + set._id;
        for (int j = 0; j < stickersPerSet; ++j) {
            const std::string id = set._id + "_" + std::to_string(j);
            set._stickerConfigs.push_back({id, "Albums/Stickers/" + id, "images/ui/star.png"});
        }
        sets.push_back(std::move(set));
    }
    Albums::AlbumsConfig config;
    config.SetStickersSets(std::move(sets));
    Albums::StickersPackStylesData styles;
    styles.StickersPackStyleConfigs.push_back({"style", "images/ui/gift_closed.png", "", "", "", ""});
    config.SetStickersPackStyles(std::move(styles));
    Albums::SafesStylesData safes;
    safes.SafeStyleConfigs.push_back({"safe_style",
                                      "images/ui/gift_closed.png",
                                      {true, "images/ui/gift_closed.png", "images/ui/gift_open.png", ""}});
    config.SetSafesStyles(std::move(safes));
    return config;
}

// Takes the unlocked counts by set index. MakeAlbum(2, 3, {2}) unlocks "set_0_0" and "set_0_1",
// leaves "set_0_2" locked, and leaves all of "set_1" locked because the list has no second entry.
Albums::AlbumRuntimeData MakeAlbum(int setsCount, int stickersPerSet, std::vector<int> unlocked) {
    std::vector<Albums::StickersSetRuntimeData> sets;
    for (int i = 0; i < setsCount; ++i) {
        const std::string setId = "set_" + std::to_string(i);
        std::vector<Albums::StickerRuntimeData> stickers;
        // Sets beyond the end of the list get 0, and surplus entries are ignored. A count above
        // stickersPerSet simply opens the whole set, since j never reaches it.
        const int open =
            static_cast<std::size_t>(i) < unlocked.size() ? unlocked[static_cast<std::size_t>(i)] : 0;
        for (int j = 0; j < stickersPerSet; ++j) {
            stickers.push_back(
                {setId, setId + "_" + std::to_string(j), Albums::EStickerRarity::COMMON, j < open, false});
        }
        // The id counts from 0 but the second argument from 1, so "set_0" is paired with "1".
        sets.emplace_back(setId, std::to_string(i + 1), std::move(stickers));
    }
    // A fixed date keeps the record the same from run to run.
    return Albums::AlbumRuntimeData("album_1", 1, app::DateTime::FromParts(2026, 3, 1, 10, 0, 0),
                                    std::move(sets), {}, "", false, false, false);
}

AlbumsWidgetsRig::AlbumsWidgetsRig() : HeadlessUi("main_menu") {
    // The shipped texts and reward icons, so the shipped templates find theirs.
    const std::filesystem::path root = platform::Assets::DefaultRoot();
    // A missing or malformed file makes the parse throw, so the test fails here, during
    // construction.
    _ui.GetLocalization().LoadLanguage(
        "en", nlohmann::json::parse(std::ifstream(root / "localization/en.json")), "en.json");
    _ui.GetLocalization().SetLanguage("en");
    // The last two arguments keep exceptions on and let the parser skip comments, which it rejects
    // by default.
    iconsConfig.Load(
        nlohmann::json::parse(std::ifstream(root / "configs/rewards_icons.json"), nullptr, true, true),
        "rewards_icons.json");
    brevok::App::Albums::UI::AlbumsWidgetsInstaller::RegisterComponents(_registry, _injectors);
    brevok::Inventory::RegisterInventoryUiComponents(_registry, _injectors);
    brevok::Menu::UIHideByBackButton::Register(_registry, _injectors);
    Dravik::Tooltips::UITooltipParams::Register(_registry);
    // The tutorials' highlight marks; inert here, as no tutorial library is bound.
    Dravik::Tutorials::UIAppTutorialButton::Register(_registry, _injectors);
    // Container() dereferences _rig, so nothing that uses it may move above this line. _rig is
    // also the last member declared and therefore the first destroyed, before the store, popups
    // and objects it is connected to.
    _rig = std::make_unique<skins_testing::InventoryRig>(store, Currencies());
    objects.scene = &_scene;
    objects.assets = &_assets;
    objects.injectors = &_injectors;
    Container().SetObjectContext(&objects);
    popups.ui = &_ui;
    popups.parent = &_canvas.GetGameObject();
    popups.container = &Container();
    // Only these three names can be spawned; for others the spawner records the request and
    // returns null.
    _ui.Popups().LoadRegistry(nlohmann::json::parse(R"({"popups": {
        "UIStickerPreviewPopup": {"template": "ui/albums/sticker_preview_popup"},
        "UIAlbumStarsStorePopup": {"template": "ui/albums/stars_store_popup"},
        "UIStickerPackCollectPopup": {"template": "ui/albums/pack_collect_popup"}}})"),
                              "rig");
}

// The canvas belongs to the base class, which is destroyed after this class's members. Without the
// explicit destroy below, its components would outlive the container in _rig.
AlbumsWidgetsRig::~AlbumsWidgetsRig() {
    audio.Dispose();
    // The canvas goes before the services its components point at.
    platform::DestroyImmediate(_canvas.GetGameObject());
}

void AlbumsWidgetsRig::Build() {
    platform::di::Container& c = Container();
    c.Bind<platform::UiSystem>().FromInstance(_ui);
    c.Bind<platform::di::Container>().FromInstance(c);
    c.Bind<platform::BackButtonService>().FromInstance(_ui.BackButton());
    c.Bind<brevok::Menu::BackButtonWrapper>().AsSingle();
    c.Bind<brevok::Menu::HideByBackButtonService>().AsSingle();
    // Popups that widgets ask for through this interface come from the rig's registry and show up
    // in popups.spawned.
    c.Bind<brevok::Menu::IGamePopupDiSpawnService>().FromInstance(popups);
    c.Bind<Dravik::Tooltips::TooltipSystem>().AsSingle();
    c.Bind<project::Rewards::ISkinRewardIcons>().FromInstance(skinIcons);
    c.Bind<project::Rewards::RewardsIconsConfig>().FromInstance(iconsConfig);
    c.Bind<project::Rewards::RewardsIconsProvider>().AsSingle();
    c.Bind<Albums::AlbumsConfig>().FromInstance(config);
    c.Bind<Albums::AlbumConfigsContainer>().FromInstance(configs);
    c.Bind<Albums::AlbumsRemoteConfig>().AsSingle();
    c.Bind<Albums::AlbumsConfigProvider>().AsSingle();
    c.Bind<Albums::AlbumStarsCurrencyAnalytics>().AsSingle();
    c.Bind<Albums::AlbumStarsCurrencyProvider>().AsSingle();
    c.Bind<Albums::AlbumActionAnalytics>().AsSingle();
    c.Bind<Albums::AlbumsPrefsProvider>().AsSingle();
    c.Bind<Albums::AlbumsStickerPackQueueStorage>().AsSingle();
    c.Bind<Albums::AlbumStickersPackStyleProvider>().AsSingle();
    c.Bind<Albums::AlbumRuntimeDataSaveLoadProvider>().AsSingle();
    c.Bind<Albums::IAlbumRuntimeDataValidator>().To<Albums::AlbumRuntimeDataValidator>().AsSingle();
    c.Bind<Albums::AlbumsCurrentRuntimeDataController>().AsSingle();
    brevok::App::Albums::UI::AlbumsWidgetsInstaller::InstallBindings(c);
    // Starting comes after the last binding, so that whatever starts can already resolve the album
    // services.
    _rig->Start();
    audio.Initialize();
}

double AlbumsWidgetsRig::Stars() {
    return Get<Quenby::Currencies::CurrencyManager>().GetCurrency("album_stars")->Amount();
}

// Reaches the amount by earning or spending the difference. From 0, SetStars(50) earns 50 and a
// following SetStars(20) spends 30; asking for the present amount makes no transaction.
void AlbumsWidgetsRig::SetStars(double amount) {
    Quenby::Currencies::Currency& stars =
        *Get<Quenby::Currencies::CurrencyManager>().GetCurrency("album_stars");
    if (amount > stars.Amount()) {
        stars.Earn(amount - stars.Amount());
    } else if (amount < stars.Amount()) {
        stars.Spend(stars.Amount() - amount);
    }
}

void AlbumsWidgetsRig::SetCurrentAlbum(const Albums::AlbumRuntimeData& album) {
    Get<Albums::AlbumsCurrentRuntimeDataController>().SetCurrentAlbumRuntimeData(album, true);
}

}  // namespace albums_ui_testing
