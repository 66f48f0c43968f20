/*
 * Builds small album configs and balance in code and starts the real albums model on top of test
 * doubles. MakeConfig and MakeContainer produce matching content, a test may adjust it, and the
 * rig then takes ownership of both. Start binds the doubles first, then the currencies and the
 * albums model, and starts the container; services can be resolved with Get after that.
 */
#include "albums/core/support/AlbumsCoreRig.h"

#include <nlohmann/json.hpp>

#include "albums/core/AlbumsModelInstaller.h"
#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Clock.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace albums_testing {

Albums::AlbumsConfig MakeConfig(int setsCount, int stickersPerSet, bool isEnabled) {
    Albums::AlbumsConfig config;
    config.SetActivationData({true, isEnabled});
    std::vector<Albums::StickersSetConfig> sets;
    for (int i = 0; i < setsCount; ++i) {
        Albums::StickersSetConfig set;
        set._id = "set_" + std::to_string(i);
        for (int j = 0; j < stickersPerSet; ++j) {
            // Only the id is filled in; the other fields of a sticker stay at their defaults.
            set._stickerConfigs.push_back({set._id + "_" + std::to_string(j), {}, {}});
        }
        sets.push_back(std::move(set));
    }
    config.SetStickersSets(std::move(sets));
    Albums::StickersPackStylesData styles;
    styles.StickersPackStyleConfigs.push_back({"style", {}, {}, {}, {}, {}});
    config.SetStickersPackStyles(std::move(styles));
    return config;
}

// Wins entries and sticker packs are left unset, so a test that needs them sets them before
// handing the container to the rig.
Albums::AlbumConfigsContainer MakeContainer(int setsPerAlbum, int setRows, std::vector<int> counts,
                                            int durationDays) {
    Albums::AlbumConfigsContainer container;
    Albums::AlbumGenData album;
    album.Id = "album_1";
    album.AvailableFromLevel = 7;
    album.DurationInDays = durationDays;
    album.StickerSetsCount = setsPerAlbum;
    album.StartStickersPackId = "start";
    album.DailyStickersPackId = "daily";
    container.AlbumsGenDataContainer().SetBalance({album});
    std::vector<Albums::StickersSetGenData> rows;
    for (int r = 0; r < setRows; ++r) {
        Albums::StickersSetGenData row;
        row.Id = std::to_string(r + 1);
        for (std::size_t k = 0; k < Albums::StickerRarities.size(); ++k) {
            // Rarities beyond the end of counts get 0, so {1} means one COMMON sticker and none of
            // the rest. Surplus counts are ignored.
            row.Stickers.push_back({Albums::StickerRarities[k], k < counts.size() ? counts[k] : 0});
        }
        rows.push_back(std::move(row));
    }
    container.StickersSetsGenDataContainer().SetBalance(std::move(rows));
    container.StickersDuplicatesConfig().SetBalance({{Albums::EStickerRarity::COMMON, 1}});
    return container;
}

AlbumsCoreRig::AlbumsCoreRig(Albums::AlbumsConfig config, Albums::AlbumConfigsContainer container)
    : _config(std::move(config)),
      _configsContainer(std::move(container)),
      _container(std::make_unique<platform::di::Container>()) {}

// The counts 5 + 2 + 1 + 1 + 0 add up to the 9 stickers each set config has. There are more set
// configs than an album uses, 6 against 4.
AlbumsCoreRig::AlbumsCoreRig() : AlbumsCoreRig(MakeConfig(6, 9), MakeContainer(4, 4, {5, 2, 1, 1, 0})) {}

AlbumsCoreRig::~AlbumsCoreRig() {
    // Disposing here, in the destructor body, lets the services shut down while the doubles they
    // were bound to still exist.
    _container->Dispose();
}

platform::di::Container& AlbumsCoreRig::Start() {
    auto& c = *_container;
    // The doubles are members of the rig, bound as instances, so a test can read or change them
    // while the model runs.
    c.Bind<platform::ISettingsStore>().FromInstance(store);
    c.Bind<platform::Clock>().FromInstance(analytics.clock);
    c.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(clock);
    c.Bind<Albums::IAlbumsStickerPackQueue>().FromInstance(packQueue);
    analytics.Bind(c);
    c.Bind<Dravik::Analytics::MetaProgressionAnalytics>().AsSingle();
    // The clamp gives album_stars a lower limit of 0 and no upper one.
    Quenby::Currencies::CurrenciesAssetInstaller(
        Quenby::Currencies::CurrenciesConfigs::Load(nlohmann::ordered_json::parse(R"({"currencies": [
            {"type": "Soft", "default_amount": 0},
            {"type": "album_stars", "default_amount": 0,
             "decorators": [{"type": "clamp", "use_up_limit": false, "use_down_limit": true, "down_limit": 0}]}]})"),
                                                    "albums rig"))
        .InstallBindings(c);
    Albums::AlbumsModelInstaller(_config, _configsContainer).InstallBindings(c);
    c.Start();
    return c;
}

double AlbumsCoreRig::Stars() {
    // Needs Start to have run, since the currency manager is bound there.
    return Get<Quenby::Currencies::CurrencyManager>().GetCurrency("album_stars")->Amount();
}

}  // namespace albums_testing
