// Stand-ins for the meta game in the battle benches.
#pragma once

#include "battle/stats/ColorPalette.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/ISkinsManager.h"
#include "platform/render/Color.h"

namespace bench_support {

// Every side at the same limit and start, every other stat at 1.
class FlatMeta final : public brevok::Gameplays::IMetaController {
public:
    [[nodiscard]] float GetStatValue(app::PlayerType, app::EUpgradeType kind) override {
        return kind == app::EUpgradeType::Limit ? 30.0f : (kind == app::EUpgradeType::Start ? 10.0f : 1.0f);
    }
};

// Every owner in one of five distinct colours.
class BenchSkins final : public brevok::Gameplays::ISkinsManager {
public:
    BenchSkins() {
        const platform::Color colors[] = {{150, 150, 160, 255},
                                          {40, 120, 230, 255},
                                          {230, 90, 40, 255},
                                          {240, 190, 40, 255},
                                          {150, 80, 200, 255}};
        for (int i = 0; i < 9; ++i) {
            _records[i].ColorPalette.Base.Color = colors[i % 5];
            _records[i].ColorPalette.Area.Color = colors[i % 5];
        }
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const brevok::Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(app::PlayerType owner) override {
        return _records[static_cast<int>(owner)];
    }

private:
    brevok::Gameplays::PlayerColorSkinModel _records[9];
};

}  // namespace bench_support
