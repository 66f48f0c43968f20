/*
 * Assembles the albums' services in a DI container around recording doubles and reads back what
 * they saved. The constructors just keep the configs and create an empty container; Start makes
 * the bindings and starts it, so Get and Stars belong after Start. The clock, level and popups are
 * instances the rig owns, so a test can change them between steps. SavedQueue and SavedAlbum parse
 * the text held in store instead of asking live objects, so they show what was saved, not what is
 * in memory.
 */
#include "albums/core/support/AlbumsPacksRig.h"

#include <nlohmann/json.hpp>

#include "albums/core/AlbumsModelInstaller.h"
#include "albums/core/AlbumsPacksInstaller.h"
#include "albums/core/data/AlbumRuntimeDataSaveLoadProvider.h"
#include "albums/core/data/AlbumsPrefsProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "skins/boosters/PityTimerProvider.h"

namespace albums_testing {

// Both ends of each range get the same number, so the roll and sticker counts are not left to
// chance: rolls 1 and amount 2 become {1, 1} and {2, 2}.
Albums::StickersPackGenData MakePack(std::string id, std::vector<Albums::EStickerRarity> rows, int rolls,
                                     int amount, bool garantyNew) {
    Albums::StickersPackGenData pack;
    pack.Id = std::move(id);
    pack.StyleId = "style";
    pack.RollsAmountRange = {rolls, rolls};
    for (Albums::EStickerRarity rarity : rows) {
        pack.Rewards.push_back({rarity, garantyNew, {amount, amount}, {1, 0}});
    }
    return pack;
}

// The throw comes before both pushes, so a failed popup records nothing and entry i of shown still
// pairs with entry i of savedAtShow.
platform::Task<void> RecordingPopups::ShowAlbumGenerated(Albums::AlbumRuntimeData album) {
    if (failGenerated) {
        throw std::runtime_error("the generated popup failed");
    }
    shown.push_back("generated " + std::to_string(album.Number));
    // Copies the saved text as it is at this moment. A later save cannot alter the copy, so a test
    // can prove that a state was saved before its popup opened.
    savedAtShow.push_back(_store.GetString(Albums::AlbumsPrefsProvider::PrefsKeys::runtime));
    co_return;
}

platform::Task<void> RecordingPopups::ShowAlbumExpiredAsync(Albums::AlbumRuntimeData album) {
    shown.push_back("expired " + std::to_string(album.Number));
    savedAtShow.push_back(_store.GetString(Albums::AlbumsPrefsProvider::PrefsKeys::runtime));
    co_return;
}

platform::Task<void> RecordingPopups::ShowStickersSetRewards(
    std::string setId, std::vector<project::Rewards::RewardEntityData>) {
    shown.push_back("set " + setId);
    savedAtShow.push_back(_store.GetString(Albums::AlbumsPrefsProvider::PrefsKeys::runtime));
    co_return;
}

AlbumsPacksRig::AlbumsPacksRig(Albums::AlbumsConfig config, Albums::AlbumConfigsContainer container)
    : _config(std::move(config)),
      _configsContainer(std::move(container)),
      _container(std::make_unique<platform::di::Container>()) {}

// settings is kept as a plain pointer and not owned, so it must outlive the rig, whose destructor
// still disposes the container.
AlbumsPacksRig::AlbumsPacksRig(Albums::AlbumsConfig config, Albums::AlbumConfigsContainer container,
                               platform::ISettingsStore& settings)
    : AlbumsPacksRig(std::move(config), std::move(container)) {
    _settings = &settings;
}

// Disposing in the body runs while all members are still alive, so a service that touches the
// store, clock or popups while shutting down finds them intact.
AlbumsPacksRig::~AlbumsPacksRig() {
    _container->Dispose();
}

platform::di::Container& AlbumsPacksRig::Start(
    const std::function<void(platform::di::Container&)>& bindMore) {
    auto& c = *_container;
    c.Bind<platform::ISettingsStore>().FromInstance(_settings != nullptr ? *_settings : store);
    // Two separate time sources: platform::Clock comes from the analytics recorder, while the date
    // and time come from the rig's own clock. Setting clock.now moves the second one.
    c.Bind<platform::Clock>().FromInstance(analytics.clock);
    c.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(clock);
    c.Bind<brevok::Gameplays::ILevelProvider>().FromInstance(level);
    c.Bind<Albums::IAlbumsPopupController>().FromInstance(popups);
    analytics.Bind(c);
    c.Bind<Dravik::Analytics::MetaProgressionAnalytics>().AsSingle();
    Quenby::Currencies::CurrenciesAssetInstaller(
        Quenby::Currencies::CurrenciesConfigs::Load(nlohmann::ordered_json::parse(R"({"currencies": [
            {"type": "Soft", "default_amount": 0},
            {"type": "album_stars", "default_amount": 0}]})"),
                                                    "albums packs rig"))
        .InstallBindings(c);
    c.Bind<brevok::Boosters::PityStatesPrefsStorage>().AsSingle();
    c.Bind<brevok::Boosters::PityOpenContextFactory>().AsSingle();
    c.Bind<brevok::Boosters::PityDropListBuilder>().AsSingle();
    c.Bind<brevok::Boosters::PityTimerProvider>().AsSingle();
    Albums::AlbumsModelInstaller(_config, _configsContainer).InstallBindings(c);
    Albums::AlbumsPacksInstaller(false, false).InstallBindings(c);
    // An empty std::function would throw when called, hence the check. The extra bindings must be
    // in place before c.Start().
    if (bindMore) {
        bindMore(c);
    }
    c.Start();
    return c;
}

double AlbumsPacksRig::Stars() {
    return Get<Quenby::Currencies::CurrencyManager>().GetCurrency("album_stars")->Amount();
}

std::vector<std::string> AlbumsPacksRig::SavedQueue() const {
    const std::string text = store.GetString(Albums::AlbumsPrefsProvider::PrefsKeys::stickers_packs);
    // Nothing saved yet reads as an empty string, which the JSON parser would reject with an
    // exception.
    if (text.empty()) {
        return {};
    }
    return nlohmann::ordered_json::parse(text).get<Albums::AlbumsStickerPackQueueStorage::SaveData>().PackIds;
}

Albums::AlbumRuntimeData AlbumsPacksRig::SavedAlbum() const {
    const std::string text = store.GetString(Albums::AlbumsPrefsProvider::PrefsKeys::runtime);
    if (text.empty()) {
        return {};
    }
    // at() throws when the key is absent, so a saved text of another shape fails the test instead
    // of passing for an empty album.
    return nlohmann::ordered_json::parse(text).at("CurrentAlbumRuntimeData").get<Albums::AlbumRuntimeData>();
}

std::vector<economy_testing::SentEvent> AlbumsPacksRig::Events(std::string_view name) const {
    return analytics.wrapper.Named(std::string(name));
}

}  // namespace albums_testing
