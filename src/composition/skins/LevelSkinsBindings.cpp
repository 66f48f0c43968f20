/*
 * Translates between the skins' types and the bots' types so that bots can be dressed for a level.
 * The player's current skins are turned into ids, kinds and rarities, the bots' provider draws
 * from them, and the drawn ids are looked up in the skin collection again. Colours take the same
 * path and end as colour models made by the skins config. The bots' side thus never holds a skin
 * pointer, and both directions rely on the enums sharing their numbers.
 */
#include "composition/skins/LevelSkinsBindings.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/levels/LevelSystem.h"
#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsStageData.h"
#include "bots/skins/BotSkinsRegistry.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "bots/skins/BotsSkinsDataProvider.h"
#include "composition/skins/BotSkinsUpgradesConfigAdapter.h"
#include "menu/ui_kit/PaletteConfig.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "skins/level_skins/IBotsSkinsDataProvider.h"
#include "skins/level_skins/IPaletteConfig.h"
#include "skins/level_skins/SkinsConfig.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace project {
namespace {

namespace Bots = brevok::Bots;
namespace Skins = brevok::Skins;
using SkinKind = Quenby::SkinSystem::SkinType;

// Forwards the palette look-up to the menu's config, so the skins depend on their own interface
// and not on the UI kit.
class MenuPaletteConfig final : public Skins::IPaletteConfig {
public:
    using Interfaces = platform::di::Interfaces<Skins::IPaletteConfig>;
    using Inject = platform::di::Inject<brevok::UIKit::PaletteConfig&>;
    explicit MenuPaletteConfig(brevok::UIKit::PaletteConfig& config) : _config(config) {}
    [[nodiscard]] brevok::Gameplays::ColorPalette GetPaletteByStyleAndSkin(std::string_view style,
                                                                           std::string_view color) override {
        return _config.GetPaletteByStyleAndSkin(style, color);
    }

private:
    brevok::UIKit::PaletteConfig& _config;
};

// Copies the three values the bots work with. Kind and rarity are cast by number, which is why the
// enums of both sides must stay in step.
Bots::BotSkin ToBotSkin(const Skins::BrevokSkin& skin) {
    return {skin.Id(), static_cast<Bots::SkinType>(skin.GetSkinType()),
            static_cast<Bots::ERarityType>(skin.Rarity())};
}

// Accepts a slot that may be empty: null becomes a default BotSkin. For a real skin the inner call
// picks the overload above, because a dereferenced skin is no pointer.
template <class TSkin>
Bots::BotSkin ToBotSkin(const TSkin* skin) {
    return skin != nullptr ? ToBotSkin(*skin) : Bots::BotSkin{};
}

// Lets the bots look skins up in the player's collection while seeing only BotSkin values.
class CollectionBotSkinsRegistry final : public Bots::IBotSkinsRegistry {
public:
    using Interfaces = platform::di::Interfaces<Bots::IBotSkinsRegistry>;
    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinSystem&>;
    explicit CollectionBotSkinsRegistry(Quenby::SkinSystem::SkinSystem& skins) : _skins(skins) {}
    bool TryGetSkinById(std::string_view id, Bots::SkinType type, Bots::BotSkin& skin) const override {
        // A dynamic_cast of null gives null, so an unknown id and a skin of another class both end
        // in the same false.
        const auto* found = dynamic_cast<const Skins::BrevokSkin*>(_skins.TryGetSkinById(id));
        // The id alone is not enough: a fighter's id asked for as a leader is refused. On refusal
        // the caller's skin is left untouched.
        if (found == nullptr || found->GetSkinType() != static_cast<SkinKind>(type)) {
            return false;
        }
        skin = ToBotSkin(*found);
        return true;
    }
    [[nodiscard]] Bots::BotSkin GetDefaultSkin(Bots::SkinType type) const override {
        // A missing default comes back as an empty BotSkin, not as an error.
        return ToBotSkin(
            dynamic_cast<const Skins::BrevokSkin*>(_skins.GetDefaultSkin(static_cast<SkinKind>(type))));
    }

private:
    Quenby::SkinSystem::SkinSystem& _skins;
};

// The bots' drawn skin ids turned back into the collection's skins, and colours into palettes.
class BotsLevelSkins final : public Skins::IBotsSkinsDataProvider {
public:
    using Interfaces = platform::di::Interfaces<Skins::IBotsSkinsDataProvider>;
    using Inject = platform::di::Inject<Bots::BotsSkinsDataProvider&, Quenby::SkinSystem::SkinSystem&,
                                        Skins::SkinsConfig&>;
    BotsLevelSkins(Bots::BotsSkinsDataProvider& bots, Quenby::SkinSystem::SkinSystem& skins,
                   Skins::SkinsConfig& config)
        : _bots(bots), _skins(skins), _config(config) {}

    void FillSkins(Skins::PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                   int levelNumber) override {
        Bots::PlayerSkinsDictionary drawn;
        // The player's skins and levels go in as input for the draw. Without a player entry the
        // provider starts from an empty dictionary.
        if (auto player = skins.find(app::PlayerType::Player); player != skins.end()) {
            const Skins::PlayerSkinsModel& model = player->second;
            drawn[app::PlayerType::Player] = {ToBotSkin(model.BuildingSkin), model.BuildingSkinLevel,
                                              ToBotSkin(model.FighterSkin),  model.FighterSkinLevel,
                                              ToBotSkin(model.LeaderSkin),   model.LeaderSkinLevel};
        }
        _bots.FillSkins(drawn, bots, levelNumber);
        for (app::PlayerType bot : bots) {
            auto it = drawn.find(bot);
            // A bot that was not drawn keeps what the caller had. With two bots asked for and only
            // the first drawn, the first entry is replaced and the second stays as it was.
            if (it == drawn.end()) {
                continue;
            }
            const Bots::PlayerSkinsModel& model = it->second;
            // Each id is looked up as the class of its slot. An id that is unknown or of another
            // class gives a null skin, while the drawn level is still stored.
            skins[bot] = {Find<Skins::BuildingSkin>(model.BuildingSkin.Id), model.BuildingSkinLevel,
                          Find<Skins::FighterSkin>(model.FighterSkin.Id),   model.FighterSkinLevel,
                          Find<Skins::LeaderSkin>(model.LeaderSkin.Id),     model.LeaderSkinLevel};
        }
    }

    void FillColorSkins(Skins::PlayerColorSkinsDictionary& colors, std::span<const app::PlayerType> bots,
                        const Skins::StyleSkin* style, int levelNumber) override {
        Bots::BotColorSkinsDictionary drawn;
        if (auto player = colors.find(app::PlayerType::Player); player != colors.end()) {
            // The player's colour is always handed over as COMMON, whatever its rarity in the
            // collection.
            drawn[app::PlayerType::Player] = {player->second.ColorSkin, Bots::SkinType::Color,
                                              Bots::ERarityType::COMMON};
        }
        _bots.FillColorSkins(drawn, bots, levelNumber);
        for (app::PlayerType bot : bots) {
            if (auto it = drawn.find(bot); it != drawn.end()) {
                // Only the bots asked for are written back. The id may resolve to null, and
                // CreateColorModel then receives that null together with the style.
                colors[bot] = _config.CreateColorModel(Find<Skins::ColorSkin>(it->second.Id), style);
            }
        }
    }

private:
    template <class TSkin>
    const TSkin* Find(const std::string& id) const {
        // The pointer is borrowed from the skin system; nothing here owns or frees it.
        return dynamic_cast<const TSkin*>(_skins.TryGetSkinById(id));
    }

    Bots::BotsSkinsDataProvider& _bots;
    Quenby::SkinSystem::SkinSystem& _skins;
    Skins::SkinsConfig& _config;
};

}  // namespace

void InstallLevelSkins(platform::di::Container& container) {
    container.BindInterfacesTo<MenuPaletteConfig>().AsSingle();
    // Checked first so that a registry bound earlier is kept. This works only for bindings made
    // before this call, so the bots' install has to come first.
    if (!container.HasBinding(typeid(Bots::IBotSkinsRegistry))) {
        container.BindInterfacesTo<CollectionBotSkinsRegistry>().AsSingle();
    }
    if (!container.HasBinding(typeid(Bots::BotsSkinsDataProvider))) {
        container.Bind<Bots::BotsSkinsDataProvider>().AsSingle();
    }
    container.BindInterfacesTo<BotsLevelSkins>().AsSingle();
    container.BindInterfacesTo<BotSkinsUpgradesConfigAdapter>().AsSingle();
}

}  // namespace project
