/*
 * Runs sprite flights and ties them to currency counters. Plain flights go through PlayPlain and
 * currency flights through PlayCurrency; both take an effect from Create, subscribe to its end and
 * then start it as a stream or a burst. A currency flight also raises a per-currency count that
 * holds the counter, and its first landing lowers the count through UnlockWithRefresh. Callbacks
 * that use the collector share an alive flag, which disposal and destruction turn off. When
 * nothing can fly, the caller's completion runs at once, inside the call.
 */
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"

#include <algorithm>

#include "app/random/RandomExtensions.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/ui_kit/fx/UIMovableSpritesFx.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/Task.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Menu {

namespace {

glm::vec2 CentreOf(platform::GameObject& object) {
    return platform::RectTransform::Of(object).WorldRect().Center();
}

// Spreads rate sounds over a quarter of a second of unscaled time: a rate of 5 waits 0.05 seconds
// after each. The flag is checked before every sound because play reaches back into the collector,
// which may go away during a wait. Arguments are taken by value since the coroutine outlives its
// caller.
platform::Task<void> PlayCollectingSounds(std::shared_ptr<bool> alive,
                                          UIFXCurrencyCollector::SoundPlayer play, std::string key,
                                          int rate) {
    for (int i = 0; i < rate; ++i) {
        if (!*alive) {
            co_return;
        }
        play(key);
        co_await platform::Delay(0.25f / static_cast<float>(rate), platform::DelayType::Unscaled);
    }
}

}  // namespace

UIFXCurrencyCollector::UIFXCurrencyCollector(IMenuWallet& currencies, IMenuCurrencyCounters& counters,
                                             platform::Clock& clock)
    : _currencies(currencies), _counters(counters), _clock(clock) {}

UIFXCurrencyCollector::~UIFXCurrencyCollector() {
    *_alive = false;
}

void UIFXCurrencyCollector::Dispose() {
    for (const auto& [id, count] : _activeFXCurrencyIds) {
        _counters.SetLocked(id, false);
    }
    _activeFXCurrencyIds.clear();
    *_alive = false;
    // Running flights keep the old flag, now false, so they stay cut off while new ones get a
    // fresh flag. Setting the old flag back to true would revive them.
    _alive = std::make_shared<bool>(true);
}

void UIFXCurrencyCollector::SetLayer(platform::GameObject* layer) {
    _layer = platform::Ref<platform::GameObject>(layer);
    // Pooled effects are children of the layer they were made on, so they aren't carried over to
    // another one.
    _free.clear();
}

void UIFXCurrencyCollector::PlaySound(std::string_view key) const {
    if (_playSound) {
        _playSound(key);
    } else {
        Dravik::Audio::AudioWrapper::PlaySoundAndForget(key);
    }
}

UIMovableSpritesFx* UIFXCurrencyCollector::Create() {
    platform::GameObject* layer = _layer.Get();
    if (layer == nullptr) {
        return nullptr;
    }
    UIMovableSpritesFx* fx = nullptr;
    // Drops pooled references whose objects are gone until a live one turns up or the pool is
    // empty.
    while (!_free.empty() && fx == nullptr) {
        fx = _free.back().Get();
        _free.pop_back();
    }
    if (fx == nullptr) {
        platform::GameObject& object = layer->GetScene().CreateObject("MovableSpritesFx", layer);
        auto& rect = platform::RectTransform::Of(object);
        // Anchors at opposite corners with a zero size delta make the effect's rect fill the
        // layer.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        fx = &object.AddComponent<UIMovableSpritesFx>();
        fx->Setup(_clock, {72.0f, 72.0f}, app::RandomExtensions::CreateGenerator());
    }
    fx->GetGameObject().SetActive(true);
    // A reused effect may still have listeners from an earlier flight, so both events are emptied
    // before new ones are added.
    fx->FirstParticleFinished.Clear();
    fx->AllParticlesFinished.Clear();
    // Back in the pool before any caller hears of the end.
    auto id = std::make_shared<platform::SubscriptionId>(0);
    *id = fx->AllParticlesFinished.Subscribe([this, fx, id, alive = _alive] {
        fx->AllParticlesFinished.Unsubscribe(*id);
        if (*alive) {
            Release(*fx);
        }
    });
    _last = fx;
    return fx;
}

void UIFXCurrencyCollector::Release(UIMovableSpritesFx& fx) {
    // Deactivated at the end of the frame's callbacks, so the effect's own update ends cleanly.
    fx.GetGameObject().SetActive(false);
    _free.emplace_back(&fx);
}

glm::vec2 UIFXCurrencyCollector::FallbackPoint() const {
    platform::GameObject* layer = _layer.Get();
    if (layer == nullptr) {
        return {0.0f, 0.0f};
    }
    platform::GameObject* fallback = layer->Find("fallback");
    return CentreOf(fallback != nullptr ? *fallback : *layer);
}

void UIFXCurrencyCollector::Play(glm::vec2 from, int amount, const std::string& fxSprite,
                                 Completed completed) {
    PlayPlain(from, FallbackPoint(), amount, false, fxSprite, std::move(completed));
}

void UIFXCurrencyCollector::Play(glm::vec2 from, glm::vec2 to, int amount, const std::string& fxSprite,
                                 Completed completed) {
    PlayPlain(from, to, amount, false, fxSprite, std::move(completed));
}

void UIFXCurrencyCollector::PlayBurst(glm::vec2 from, int amount, const std::string& fxSprite,
                                      Completed completed) {
    // The cap applies to plain bursts only: an amount of 40 becomes 25, while 10 stays 10.
    PlayPlain(from, FallbackPoint(), std::min(amount, MaxBurst), true, fxSprite, std::move(completed));
}

void UIFXCurrencyCollector::PlayBurst(glm::vec2 from, glm::vec2 to, int amount, const std::string& fxSprite,
                                      Completed completed) {
    PlayPlain(from, to, std::min(amount, MaxBurst), true, fxSprite, std::move(completed));
}

void UIFXCurrencyCollector::Play(glm::vec2 from, std::string_view currencyId, int amount,
                                 Completed completed) {
    PlayCurrency(from, currencyId, amount, false, std::move(completed));
}

void UIFXCurrencyCollector::PlayBurst(glm::vec2 from, std::string_view currencyId, int amount,
                                      Completed completed) {
    PlayCurrency(from, currencyId, amount, true, std::move(completed));
}

void UIFXCurrencyCollector::PlayPlain(glm::vec2 from, glm::vec2 to, int amount, bool burst,
                                      const std::string& sprite, Completed completed) {
    // An amount below one never takes an effect from the pool; it finishes in the same way as a
    // missing layer.
    UIMovableSpritesFx* fx = amount >= 1 ? Create() : nullptr;
    if (fx == nullptr) {
        if (completed) {
            completed();
        }
        return;
    }
    // The handler needs its own subscription id to remove itself, but the id is known only once
    // Subscribe returns, so both share a slot that is filled afterwards.
    auto id = std::make_shared<platform::SubscriptionId>(0);
    *id = fx->AllParticlesFinished.Subscribe([fx, id, completed] {
        fx->AllParticlesFinished.Unsubscribe(*id);
        if (completed) {
            completed();
        }
    });
    if (burst) {
        fx->ShowBurst(from, to, amount, sprite);
    } else {
        fx->Show(from, to, static_cast<float>(amount), sprite);
    }
}

platform::GameObject* UIFXCurrencyCollector::FindCurrencyTarget(std::string_view currencyId) const {
    platform::GameObject* layer = _layer.Get();
    if (layer == nullptr) {
        return nullptr;
    }
    // Climbs to the topmost ancestor so that the search covers the whole tree and not just the
    // effects layer.
    platform::GameObject* root = layer;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    return _counters.FindTarget(*root, currencyId);
}

int UIFXCurrencyCollector::ActiveFxCount(std::string_view currencyId) const {
    auto found = _activeFXCurrencyIds.find(currencyId);
    return found != _activeFXCurrencyIds.end() ? found->second : 0;
}

// The amount is used only to look up the icons; the number of sprites and of landing sounds comes
// from the rate found there.
void UIFXCurrencyCollector::PlayCurrency(glm::vec2 from, std::string_view currencyId, int amount, bool burst,
                                         Completed completed) {
    platform::GameObject* target = FindCurrencyTarget(currencyId);
    IMenuCurrencyCounters::Fx icons;
    // This exit comes before the count is raised, so there is no hold to undo.
    if (!_counters.TryGetFx(currencyId, amount, icons) || target == nullptr) {
        if (completed) {
            completed();
        }
        return;
    }
    const glm::vec2 to = CentreOf(*target);
    const int rate = icons.RatePerSecond;
    const std::string id(currencyId);

    // Only the first flight of a currency locks its counter. A second one started meanwhile just
    // raises the count to 2.
    if (_activeFXCurrencyIds.contains(id)) {
        ++_activeFXCurrencyIds[id];
    } else {
        _activeFXCurrencyIds[id] = 1;
        _counters.SetLocked(id, true);
    }
    UIMovableSpritesFx* fx = rate >= 1 ? Create() : nullptr;
    if (fx == nullptr) {
        // No sprite would fly, so nothing would ever land: release the counter and finish now.
        UnlockWithRefresh(id);
        if (completed) {
            completed();
        }
        return;
    }
    PlaySound(SpawnSound);
    auto first = std::make_shared<platform::SubscriptionId>(0);
    *first = fx->FirstParticleFinished.Subscribe([this, fx, first, id, rate, alive = _alive] {
        fx->FirstParticleFinished.Unsubscribe(*first);
        if (!*alive) {
            return;
        }
        // Each flight gives up its share of the hold at its first landing, not at its end, so the
        // count can reach zero while sprites are still in the air.
        UnlockWithRefresh(id);
        PlayCollectingSounds(
            alive, [this](std::string_view key) { PlaySound(key); }, id + CollectingSuffix, rate)
            .Forget();
    });
    auto last = std::make_shared<platform::SubscriptionId>(0);
    *last = fx->AllParticlesFinished.Subscribe([fx, last, completed] {
        fx->AllParticlesFinished.Unsubscribe(*last);
        if (completed) {
            completed();
        }
    });
    if (burst) {
        fx->ShowBurst(from, to, rate, icons.Sprite);
    } else {
        fx->Show(from, to, static_cast<float>(rate), icons.Sprite);
    }
}

// With two flights counted, the first landing lowers 2 to 1 and returns; the second reaches 0,
// removes the entry, unlocks the counter and refreshes the currency. An id with no entry is
// ignored, as after Dispose has cleared the map.
void UIFXCurrencyCollector::UnlockWithRefresh(const std::string& currencyId) {
    auto found = _activeFXCurrencyIds.find(currencyId);
    if (found == _activeFXCurrencyIds.end()) {
        return;
    }
    if (--found->second >= 1) {
        return;
    }
    _activeFXCurrencyIds.erase(found);
    _counters.SetLocked(currencyId, false);
    _currencies.Refresh(currencyId);
}

}  // namespace brevok::Menu
