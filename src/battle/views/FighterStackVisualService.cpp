/*
 * Recolours and rescales a fighter's view by the number of units it carries. A spawn hooks the
 * fighter's AmountChanged and applies the look, each change applies it again, and a despawn
 * unhooks it and puts the baseline back. The look is worked out from the stored baseline and not
 * from what the view shows, so repeated changes do not add up. Records belong to pool slots, so
 * the next fighter in a slot inherits whatever the despawn leaves there.
 */
#include "battle/views/FighterStackVisualService.h"

#include <algorithm>
#include <cmath>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stacking/FighterStackCalculator.h"
#include "battle/stacking/FighterStackTypeResolver.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/views/FighterView.h"
#include "battle/views/FighterViewsSystem.h"
#include "battle/views/LinearColor.h"

namespace brevok::Gameplays {
namespace {

// Hue is returned as a fraction of a full turn. For (0.2, 0.4, 0.8) the spread is 0.6 and blue is
// largest, so the hue is (0.2 - 0.4) / 0.6 + 4 = 3.667 sixths, or 0.611, with saturation 0.75 and
// value 0.8.
glm::vec3 ToHsv(const glm::vec3& rgb) {
    const float maxValue = std::max({rgb.r, rgb.g, rgb.b});
    const float minValue = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = maxValue - minValue;
    float hue = 0.0f;
    // Greys have no spread; their hue stays 0 and the division by zero is avoided.
    if (delta > 0.0f) {
        if (maxValue == rgb.r) {
            hue = std::fmod((rgb.g - rgb.b) / delta, 6.0f);
        } else if (maxValue == rgb.g) {
            hue = (rgb.b - rgb.r) / delta + 2.0f;
        } else {
            hue = (rgb.r - rgb.g) / delta + 4.0f;
        }
        hue /= 6.0f;
        // fmod keeps the sign of its first argument, so reds leaning to blue come out negative:
        // (1, 0, 0.5) gives -0.083, which wraps to 0.917.
        if (hue < 0.0f) {
            hue += 1.0f;
        }
    }
    const float saturation = maxValue > 0.0f ? delta / maxValue : 0.0f;
    return {hue, saturation, maxValue};
}

glm::vec3 FromHsv(const glm::vec3& hsv) {
    const float h = hsv.x * 6.0f;
    const float c = hsv.z * hsv.y;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = hsv.z - c;
    glm::vec3 rgb{0.0f};
    // The remainder sends a hue of exactly 1, where h is 6, back to sector 0, the same red as hue
    // 0.
    switch (static_cast<int>(h) % 6) {
        case 0:
            rgb = {c, x, 0.0f};
            break;
        case 1:
            rgb = {x, c, 0.0f};
            break;
        case 2:
            rgb = {0.0f, c, x};
            break;
        case 3:
            rgb = {0.0f, x, c};
            break;
        case 4:
            rgb = {x, 0.0f, c};
            break;
        default:
            rgb = {c, 0.0f, x};
            break;
    }
    return rgb + m;
}

}  // namespace

FighterStackVisualService::FighterStackVisualService(FightersSpawner& spawner, FighterViewsSystem& views,
                                                     FighterStackCalculator& calculator,
                                                     VisualStackingConfigWrapper& wrapper,
                                                     FighterStackVisualConfigs& configs,
                                                     ISkinsManager& skinsManager)
    : _spawner(spawner),
      _views(views),
      _calculator(calculator),
      _wrapper(wrapper),
      _skinsManager(skinsManager) {
    for (const FighterVisualCategoryConfig& config : configs.Configs()) {
        // The first config of a type wins and later duplicates are ignored. The map holds copies,
        // so later edits to the source configs are not seen.
        _configs.try_emplace(config.Type, config);
    }
}

bool FighterStackVisualService::IsEnabled() const {
    return _wrapper.IsEnabled();
}

void FighterStackVisualService::Initialize() {
    _spawnedSubscription = _spawner.Spawned.Subscribe([this](const FighterSpawnInfo& info) {
        // The switch is read at spawn only; a fighter hooked while stacking was on keeps following
        // its amount if it is turned off later.
        if (!IsEnabled() || !info.TheFighter) {
            return;
        }
        Fighter& fighter = *info.TheFighter;
        Record& record = RecordOf(fighter);
        // Removes any subscription left in the slot's record, so a repeated spawn without a
        // despawn does not leave two handlers.
        fighter.AmountChanged.Unsubscribe(record.AmountSubscription);
        record.AmountSubscription =
            fighter.AmountChanged.Subscribe([this](Fighter& changed, int, int) { ApplyLook(changed); });
        ApplyLook(fighter);
    });
    _despawnedSubscription = _spawner.Despawned.Subscribe([this](const FighterSpawnInfo& info) {
        if (!info.TheFighter) {
            return;
        }
        Fighter& fighter = *info.TheFighter;
        Record& record = RecordOf(fighter);
        fighter.AmountChanged.Unsubscribe(record.AmountSubscription);
        record.AmountSubscription = 0;
        // Runs whether or not stacking is still on, so a changed look is undone either way.
        // Clearing the baseline makes the slot's next fighter read its own owner's colour.
        if (record.TheBaseline.IsSet) {
            if (FighterView* view = _views.ViewOf(fighter)) {
                view->SetStackLook(record.TheBaseline.Color, 1.0f);
            }
            record.TheBaseline = {};
        }
    });
}

void FighterStackVisualService::Dispose() {
    _spawner.Spawned.Unsubscribe(_spawnedSubscription);
    _spawner.Despawned.Unsubscribe(_despawnedSubscription);
    _spawnedSubscription = _despawnedSubscription = 0;
}

// The resize can move every record, so a returned reference must not be used after a call for a
// higher slot.
FighterStackVisualService::Record& FighterStackVisualService::RecordOf(const Fighter& fighter) {
    const auto index = static_cast<std::size_t>(std::max(0, fighter.PoolIndex()));
    if (index >= _records.size()) {
        _records.resize(index + 1);
    }
    return _records[index];
}

// Raising (0.2, 0.4, 0.8) by 0.2 gives (0.25, 0.5, 1.0): the channels keep their proportions.
glm::vec4 FighterStackVisualService::StackColor(const glm::vec4& baseline, float brightnessDelta) {
    glm::vec3 hsv = ToHsv({baseline.r, baseline.g, baseline.b});
    const float value = hsv.z + brightnessDelta;
    // std::clamp would let a NaN through, and it would then reach all three channels.
    hsv.z = std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f);
    const glm::vec3 rgb = FromHsv(hsv);
    return {rgb.r, rgb.g, rgb.b, 1.0f};
}

void FighterStackVisualService::ApplyLook(Fighter& fighter) {
    FighterView* view = _views.ViewOf(fighter);
    if (!view) {
        return;
    }
    Record& record = RecordOf(fighter);
    // Taken once per life from the owner's palette, so a change of owner in mid-life does not
    // alter it before the despawn.
    if (!record.TheBaseline.IsSet) {
        record.TheBaseline.IsSet = true;
        record.TheBaseline.Scale = 1.0f;
        record.TheBaseline.Color =
            ToLinear(_skinsManager.GetColorDataByPlayer(fighter.Owner()).ColorPalette.Base.Color);
    }
    // An amount of zero or less is classed as one unit.
    const EFighterStackType type = FighterStackTypeResolver::GetStackTypeForAmount(
        std::max(1, fighter.Amount()), _calculator.BaseStack());
    const auto found = _configs.find(type);
    // A type without a config shows the plain baseline, which also undoes the look of the type
    // before it.
    if (found == _configs.end()) {
        view->SetStackLook(record.TheBaseline.Color, record.TheBaseline.Scale);
        return;
    }
    view->SetStackLook(StackColor(record.TheBaseline.Color, found->second.BrightnessDelta),
                       record.TheBaseline.Scale * found->second.ScaleMultiplier);
}

}  // namespace brevok::Gameplays
