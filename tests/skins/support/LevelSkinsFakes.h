// Doubles of the level skins' seams: a palette table that gives each colour id its own base colour
// (grey for unknown ids) and records the styles asked, and a bots' skins provider that gives every
// bot the same skins (the rig's defaults unless set) and colour and records its calls.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "skins/level_skins/IBotsSkinsDataProvider.h"
#include "skins/level_skins/IPaletteConfig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace skins_testing {

class FakePalettes final : public brevok::Skins::IPaletteConfig {
public:
    [[nodiscard]] brevok::Gameplays::ColorPalette GetPaletteByStyleAndSkin(std::string_view style,
                                                                           std::string_view color) override {
        // Recorded before the lookup, so requests for unknown colours count too, and repeated
        // styles stay in call order.
        styles.emplace_back(style);
        brevok::Gameplays::ColorPalette palette;
        auto found = colors.find(std::string(color));
        // Sets the base colour alone; the rest of the palette keeps its defaults. The lookup uses
        // find, so an unknown id doesn't add an entry to the table.
        palette.Base.Color = found != colors.end() ? found->second : platform::Color{128, 128, 128, 255};
        return palette;
    }
    std::map<std::string, platform::Color> colors{{"blue", {0, 0, 255, 255}}, {"red", {255, 0, 0, 255}}};
    std::vector<std::string> styles;
};

// Owns a copy of the bots, because the span passed to a fill may not outlive the call.
struct BotsFillCall {
    std::vector<app::PlayerType> bots;
    int levelNumber = 0;
};

class FakeBotsSkins final : public brevok::Skins::IBotsSkinsDataProvider {
public:
    // The collection may be null at first: InventoryRig builds this double before its container
    // exists and calls Attach later.
    explicit FakeBotsSkins(Quenby::SkinSystem::SkinsConfigsCollection* collection = nullptr)
        : _collection(collection) {}
    // Keeps a pointer without owning it, so the collection must outlive every later fill.
    void Attach(Quenby::SkinSystem::SkinsConfigsCollection& collection) { _collection = &collection; }

    void FillSkins(brevok::Skins::PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                   int levelNumber) override {
        skinCalls.push_back({{bots.begin(), bots.end()}, levelNumber});
        for (app::PlayerType bot : bots) {
            // Overwrites the entries of the listed bots and leaves others alone. The ids and the
            // level are read at each call, so a test can change them between fills.
            skins[bot] = {Find<brevok::Skins::BuildingSkin>(building), level,
                          Find<brevok::Skins::FighterSkin>(fighter),   level,
                          Find<brevok::Skins::LeaderSkin>(leader),     level};
        }
    }
    void FillColorSkins(brevok::Skins::PlayerColorSkinsDictionary& colors,
                        std::span<const app::PlayerType> bots, const brevok::Skins::StyleSkin*,
                        int levelNumber) override {
        colorCalls.push_back({{bots.begin(), bots.end()}, levelNumber});
        for (app::PlayerType bot : bots) {
            // The style is ignored. The id and the colour agree with the "red" entry of
            // FakePalettes, so change both together.
            colors[bot].ColorSkin = "red";
            colors[bot].ColorPalette.Base.Color = {255, 0, 0, 255};
        }
    }

    std::string building = "hut";
    std::string fighter = "scout";
    std::string leader = "chief";
    int level = 0;
    std::vector<BotsFillCall> skinCalls;
    std::vector<BotsFillCall> colorCalls;

private:
    template <class TSkin>
    const TSkin* Find(const std::string& id) const {
        // Gives null when no collection is attached, and also when the skin found isn't a TSkin. A
        // wrong id therefore shows up as a null skin in the dictionary, not as an error here.
        return _collection != nullptr ? dynamic_cast<const TSkin*>(_collection->FindSkin(id)) : nullptr;
    }
    Quenby::SkinSystem::SkinsConfigsCollection* _collection = nullptr;
};

}  // namespace skins_testing
