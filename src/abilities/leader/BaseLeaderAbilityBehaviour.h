// The common part of the leader abilities' behaviours: a skill behaviour over the ability's config
// kind that the service asks to activate, and the timed effect most of them share. A timed effect
// belongs to one owner at a time: activation starts it with a source linked to the service's
// lifecycle token and a disable wait of the ability's duration at the owner's level; whatever ends
// the wait (its end, a cancelled lifecycle, an error), the effect is switched off only if the wait
// is still the owner's current one. Removing the owner's skill stops its effect at once. Bound
// under its interfaces only, so the service, the skill system and (for a damage modifier) the
// arrival rule share one object. Main thread only.
#pragma once

#include <array>
#include <memory>

#include "abilities/leader/AbilityAsyncUtils.h"
#include "abilities/leader/ILeaderAbilityBehaviour.h"
#include "abilities/skills/BaseSkillBehaviour.h"
#include "app/types/PlayerTypeExtensions.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"

namespace brevok::Abilities {

template <class TConfig>
class BaseLeaderAbilityBehaviour : public Skills::BaseSkillBehaviour<TConfig>,
                                   public ILeaderAbilityBehaviour,
                                   public platform::di::IInitializable,
                                   public platform::di::IDisposable {
public:
    ~BaseLeaderAbilityBehaviour() override = default;

    // False unless the skill is applied to the owner; else what the behaviour decides.
    bool TryActivate(app::PlayerType owner, platform::CancellationToken token) override {
        int level = 0;
        if (!this->IsAppliedTo(owner, level)) {
            return false;
        }
        return TryActivateInternal(owner, std::move(token));
    }

    void Initialize() override { SubscribeSpecific(); }
    // Unsubscribes, then ends every effect.
    void Dispose() override {
        UnsubscribeSpecific();
        DisposeSpecific();
    }

protected:
    virtual void SubscribeSpecific() {}
    virtual void UnsubscribeSpecific() {}
    virtual void DisposeSpecific() {}
    virtual bool TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) = 0;
    // Switches the owner's timed effect off; called once its wait ended or it was stopped, and on
    // a stop also when no effect ran.
    virtual void EndEffect(app::PlayerType) {}

    // Keeps the owner's duration; behaviours that override this call it first.
    void InternalApply(app::PlayerType owner, int level) override {
        _durations[Skills::OwnerIndex(owner)] = this->SkillConfig->GetDuration(level);
    }

    [[nodiscard]] bool IsEffectRunning(app::PlayerType owner) const {
        return _activeEffectTokens[Skills::OwnerIndex(owner)] != nullptr;
    }

    // Starts the owner's timed effect: its wait lasts the ability's duration at the owner's level.
    void StartTimedEffect(app::PlayerType owner, const platform::CancellationToken& lifecycle) {
        auto source = std::make_shared<platform::CancellationTokenSource>(
            platform::CancellationTokenSource::CreateLinkedTokenSource({lifecycle}));
        _activeEffectTokens[Skills::OwnerIndex(owner)] = source;
        DelayDisableAsync(owner, _durations[Skills::OwnerIndex(owner)], std::move(source)).Forget();
    }

    // Cancels the owner's wait, if any, and switches its effect off.
    void StopEffect(app::PlayerType owner) {
        std::shared_ptr<platform::CancellationTokenSource>& entry =
            _activeEffectTokens[Skills::OwnerIndex(owner)];
        const std::shared_ptr<platform::CancellationTokenSource> stopped = std::move(entry);
        entry.reset();
        if (stopped) {
            stopped->Cancel();
            stopped->Dispose();
        }
        EndEffect(owner);
    }

    void StopAllEffects() {
        for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            if (IsEffectRunning(owner)) {
                StopEffect(owner);
            }
        }
    }

private:
    // The wait holds its source, so a newer effect of the owner never shares its address.
    platform::Task<void> DelayDisableAsync(app::PlayerType owner, float duration,
                                           std::shared_ptr<platform::CancellationTokenSource> source) {
        const std::weak_ptr<int> alive = _lifetime;
        try {
            co_await AbilityAsyncUtils::DelayScaledSeconds(duration, source->Token());
        } catch (...) {
            if (!alive.expired()) {
                CompleteEffectIfCurrent(owner, source.get());
            }
            throw;
        }
        if (!alive.expired()) {
            CompleteEffectIfCurrent(owner, source.get());
        }
    }

    void CompleteEffectIfCurrent(app::PlayerType owner, platform::CancellationTokenSource* source) {
        std::shared_ptr<platform::CancellationTokenSource>& entry =
            _activeEffectTokens[Skills::OwnerIndex(owner)];
        if (entry.get() != source) {
            return;
        }
        const std::shared_ptr<platform::CancellationTokenSource> ended = std::move(entry);
        entry.reset();
        ended->Dispose();
        EndEffect(owner);
    }

    std::array<float, app::PlayerTypeExtensions::PLAYERS_COUNT> _durations{};
    std::array<std::shared_ptr<platform::CancellationTokenSource>, app::PlayerTypeExtensions::PLAYERS_COUNT>
        _activeEffectTokens{};
    // Expires with the behaviour: a wait that resumes after it touches nothing.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace brevok::Abilities
