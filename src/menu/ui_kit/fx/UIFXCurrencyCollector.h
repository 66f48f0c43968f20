// Flies coins (or any sprite) from a point on screen to where they are counted: to a currency's
// counter in the top bar shown on top, to a given point, or to the effects layer's fallback point.
// While a currency's coins fly, its counter is held (locks nest per currency) and the first coin to
// land releases it and brings it up to date; "coins_spawner" plays at the start and the currency's
// "<id>_collecting" sound once per sprite of the rate as they land. Effects are pooled. A flight
// whose rate is below one sprite a second would never land, so it completes at once. Main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Clock;
class GameObject;
}  // namespace platform

namespace brevok::Menu {

class IMenuCurrencyCounters;
class IMenuWallet;
class UIMovableSpritesFx;

class UIFXCurrencyCollector final : public platform::di::IDisposable {
public:
    static constexpr int MaxBurst = 25;
    static constexpr const char* SpawnSound = "coins_spawner";
    static constexpr const char* CollectingSuffix = "_collecting";
    using Completed = std::function<void()>;
    using SoundPlayer = std::function<void(std::string_view key)>;

    using Inject = platform::di::Inject<IMenuWallet&, IMenuCurrencyCounters&, platform::Clock&>;
    UIFXCurrencyCollector(IMenuWallet& currencies, IMenuCurrencyCounters& counters, platform::Clock& clock);
    ~UIFXCurrencyCollector() override;
    UIFXCurrencyCollector(const UIFXCurrencyCollector&) = delete;
    UIFXCurrencyCollector& operator=(const UIFXCurrencyCollector&) = delete;

    // Releases every counter still held (without refreshing it) and forgets the flights.
    void Dispose() override;

    // The layer effects fly on; null stops new effects (they complete at once).
    void SetLayer(platform::GameObject* layer);
    // Sounds go through the game's audio unless a test hands in its own player.
    void SetSoundPlayer(SoundPlayer player) { _playSound = std::move(player); }

    // A stream of amount sprites a second to the fallback point or to a world point.
    void Play(glm::vec2 from, int amount, const std::string& fxSprite, Completed completed = {});
    void Play(glm::vec2 from, glm::vec2 to, int amount, const std::string& fxSprite,
              Completed completed = {});
    // The currency's sprites at its rate to its counter, which waits for the first to land.
    void Play(glm::vec2 from, std::string_view currencyId, int amount, Completed completed = {});
    // At most 25 sprites at once to the fallback point or to a world point.
    void PlayBurst(glm::vec2 from, int amount, const std::string& fxSprite, Completed completed = {});
    void PlayBurst(glm::vec2 from, glm::vec2 to, int amount, const std::string& fxSprite,
                   Completed completed = {});
    // The rate-curve value of sprites at once to the currency's counter (not capped).
    void PlayBurst(glm::vec2 from, std::string_view currencyId, int amount, Completed completed = {});

    // Where the currency's coins land on the top bar shown on top; null (logged) when none shows it.
    [[nodiscard]] platform::GameObject* FindCurrencyTarget(std::string_view currencyId) const;
    [[nodiscard]] int ActiveFxCount(std::string_view currencyId) const;
    // The effect spawned last, for tests and screenshots.
    [[nodiscard]] UIMovableSpritesFx* LastEffect() const { return _last; }

private:
    UIMovableSpritesFx* Create();
    void Release(UIMovableSpritesFx& fx);
    void PlayPlain(glm::vec2 from, glm::vec2 to, int amount, bool burst, const std::string& sprite,
                   Completed completed);
    void PlayCurrency(glm::vec2 from, std::string_view currencyId, int amount, bool burst,
                      Completed completed);
    void UnlockWithRefresh(const std::string& currencyId);
    [[nodiscard]] glm::vec2 FallbackPoint() const;
    void PlaySound(std::string_view key) const;

    IMenuWallet& _currencies;
    IMenuCurrencyCounters& _counters;
    platform::Clock& _clock;
    platform::Ref<platform::GameObject> _layer;
    std::vector<platform::Ref<UIMovableSpritesFx>> _free;
    std::map<std::string, int, std::less<>> _activeFXCurrencyIds;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SoundPlayer _playSound;
    UIMovableSpritesFx* _last = nullptr;
};

}  // namespace brevok::Menu
