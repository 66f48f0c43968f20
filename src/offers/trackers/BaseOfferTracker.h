// The shared part of every tracker: its config and offer (given once by Setup, right after the
// container made the tracker with its services), the saved satisfied flag and the hooks a
// condition fills in. The flag changes only through ChangeSatisfiedResult, which saves it and
// raises OnSatisfiedChanged on a real change alone.
//
// Handlers that run inside a watched service's event go through RunGuarded: an error there (a
// config value out of range met only then) is logged with the offer id and swallowed, so the
// service and the other offers go on. Errors while tracking starts are left to the caller, whose
// loop ends on them.
#pragma once

#include <cassert>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "offers/core/BaseOfferTrackerConfig.h"
#include "offers/core/IOfferTracker.h"
#include "offers/core/OfferDefinition.h"
#include "offers/trackers/OfferTrackerSaveLoad.h"

namespace brevok::OfferSystem {

namespace detail {
// "Class->Method: offer=<id>, <error>" at error level.
void LogTrackerError(std::string_view className, std::string_view method, std::string_view offerId,
                     std::string_view error);
}  // namespace detail

template <class TConfig>
class BaseOfferTracker : public IOfferTracker {
public:
    // Stores the config and the offer; called once, before anything else.
    void Setup(std::shared_ptr<const TConfig> config, OfferDefinition& offer) {
        assert(config && "BaseOfferTracker->Setup: no config");
        _config = std::move(config);
        _offerDefinition = &offer;
        _trackerId = _config->GetStringId();
    }

    [[nodiscard]] const std::string& TrackerId() const override { return _trackerId; }
    [[nodiscard]] bool IsSatisfied() const override { return _isSatisfied; }

    void Load() override {
        ChangeSatisfiedResult(OfferTrackerSaveLoad::LoadSatisfiedState(Store(), Config(), OfferId()));
        InternalLoad();
    }
    void StartTracking() override { InternalStartTracking(); }
    void StopTracking() override { InternalStopTracking(); }
    void Reset() override {
        ChangeSatisfiedResult(false);
        InternalReset();
    }

protected:
    explicit BaseOfferTracker(std::string_view className) : _className(className) {}

    virtual void InternalLoad() {}
    virtual void InternalStartTracking() {}
    virtual void InternalStopTracking() {}
    virtual void InternalReset() {}

    [[nodiscard]] const TConfig& Config() const {
        assert(_config && "BaseOfferTracker: used before Setup");
        return *_config;
    }
    [[nodiscard]] OfferDefinition& GetOfferDefinition() const {
        assert(_offerDefinition != nullptr && "BaseOfferTracker: used before Setup");
        return *_offerDefinition;
    }
    [[nodiscard]] const std::string& OfferId() const { return GetOfferDefinition().Id(); }
    [[nodiscard]] platform::ISettingsStore& Store() const { return GetOfferDefinition().Settings(); }
    [[nodiscard]] std::string_view ClassName() const { return _className; }

    // A counter of this tracker under "offer.<offer id>.<tracker id>.<key>".
    [[nodiscard]] int LoadInt(std::string_view key) const {
        return OfferTrackerSaveLoad::LoadTrackerInt(Store(), Config(), OfferId(), key);
    }
    void SaveInt(std::string_view key, int value) const {
        OfferTrackerSaveLoad::SaveTrackerInt(Store(), value, Config(), OfferId(), key);
    }

    void MarkAsSatisfied() { ChangeSatisfiedResult(true); }
    void MarkAsUnsatisfied() { ChangeSatisfiedResult(false); }
    void ChangeSatisfiedResult(bool satisfied) {
        if (satisfied == _isSatisfied) {
            return;
        }
        _isSatisfied = satisfied;
        OfferTrackerSaveLoad::SaveSatisfiedState(Store(), satisfied, Config(), OfferId());
        OnSatisfiedChanged.Invoke(satisfied);
    }

    // Runs body inside a watched service's event; an error is logged with the offer id, not thrown.
    template <class Body>
    void RunGuarded(std::string_view method, Body&& body) {
        try {
            std::forward<Body>(body)();
        } catch (const std::exception& error) {
            detail::LogTrackerError(_className, method, OfferId(), error.what());
        }
    }
    void LogError(std::string_view method, std::string_view text) const {
        detail::LogTrackerError(_className, method, OfferId(), text);
    }

private:
    std::string_view _className;
    std::shared_ptr<const TConfig> _config;
    OfferDefinition* _offerDefinition = nullptr;
    std::string _trackerId;
    bool _isSatisfied = false;
};

// Base of every target tracker.
template <class TConfig>
class BaseOfferTargetTracker : public BaseOfferTracker<TConfig> {
protected:
    using BaseOfferTracker<TConfig>::BaseOfferTracker;
};

// Base of every trigger tracker.
template <class TConfig>
class BaseOfferTriggerTracker : public BaseOfferTracker<TConfig> {
protected:
    using BaseOfferTracker<TConfig>::BaseOfferTracker;
};

}  // namespace brevok::OfferSystem
