// Visual stacking as the battle reads it: the gameplay switch and the split settings.
#pragma once

#include "battle/modes/GameplayConfigProvider.h"
#include "battle/stacking/VisualStackingConfig.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

// Forwards each getter to the referenced configs, so a change there shows at the next read.
// FighterStackCalculator keeps a derived base stack, which therefore follows such a change only
// when it recalculates.
class VisualStackingConfigWrapper final {
public:
    using Inject = platform::di::Inject<VisualStackingConfig&, GameplayConfigProvider&>;
    VisualStackingConfigWrapper(VisualStackingConfig& config, GameplayConfigProvider& gameplay)
        : _config(config), _gameplay(gameplay) {}

    [[nodiscard]] bool IsEnabled() const { return _gameplay.IsVisualStackingEnabled(); }
    [[nodiscard]] int VisualCap() const { return _config.VisualCap(); }
    [[nodiscard]] float WindowSeconds() const { return _config.WindowSeconds(); }

private:
    // Both referenced objects must outlive this one.
    VisualStackingConfig& _config;
    GameplayConfigProvider& _gameplay;
};

}  // namespace brevok::Gameplays
