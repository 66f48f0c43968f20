/*
 * Guards a single running opening with a busy flag and ties the screen's callbacks to it by
 * number. OpenStored and OpenDirect check the flag and then share Open, which resets the state,
 * hands the screen its callbacks and returns without waiting for the completion callback. A
 * request for one more booster is only recorded while the screen runs. OnShowCompleted frees the
 * controller, calls the caller back and then starts the recorded request.
 */
#include "skins/boosters/BoosterController.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/IBoosterOpeningScreen.h"

namespace brevok::Boosters {

void BoosterController::EnsureCanOpen() const {
    if (_isUIBoosterPlaying) {
        throw std::logic_error(std::string(AlreadyOpeningError));
    }
}

bool BoosterController::OpenStored(const std::string& boosterId, int count, std::function<void()> completed) {
    EnsureCanOpen();
    if (count < 1) {
        throw std::out_of_range("Booster amount must be positive. (count)");
    }
    // This is only an early check: the amount may change while the screen runs, so GrantOpening
    // compares it again before it takes anything.
    const int held = _inventory.GetAmount(boosterId);
    if (held < count) {
        throw std::logic_error("Booster '" + boosterId + "' amount is " + std::to_string(held) + ", " +
                               std::to_string(count) + " cannot be opened.");
    }
    // The boosters stay held until the screen grants their cards.
    return Open(boosterId, count, true, std::move(completed));
}

bool BoosterController::OpenDirect(const std::string& boosterId, std::function<void()> completed) {
    EnsureCanOpen();
    return Open(boosterId, 1, false, std::move(completed));
}

bool BoosterController::Open(const std::string& boosterId, int count, bool takeFromInventory,
                             std::function<void()> completed) {
    _nextBoosterId.clear();
    // Raised before Show, so that callbacks made from inside Show already pass IsCurrent.
    _isUIBoosterPlaying = true;
    _nextOpenMode = ENextOpenMode::NONE;
    // Callbacks of an earlier screen that arrive late must not act on this opening.
    const int opening = ++_openingId;
    IBoosterOpeningScreen* screen = _screen;
    BoosterOpeningCallbacks callbacks;
    callbacks.opened = [this, opening](int opened) {
        // Once opening 1 has completed and opening 2 runs, the flag is true again, so only
        // comparing 1 with 2 stops a late callback of the first screen.
        if (IsCurrent(opening)) {
            OnBoostersOpened(opened);
        }
    };
    callbacks.completed = [this, opening, completed = std::move(completed)]() {
        if (IsCurrent(opening)) {
            OnShowCompleted(completed);
        }
    };
    callbacks.openStoredRequested = [this, opening](const std::string& id) {
        if (IsCurrent(opening)) {
            OnOpenRequested(ENextOpenMode::STORED, id);
        }
    };
    callbacks.openDirectRequested = [this, opening](const std::string& id) {
        if (IsCurrent(opening)) {
            OnOpenRequested(ENextOpenMode::DIRECT, id);
        }
    };
    if (screen == nullptr || !screen->Show(boosterId, count, takeFromInventory, std::move(callbacks))) {
        // Lowering the flag lets a later call try again. The completed callback is not called
        // here, so the caller learns of the failure from the false result.
        _isUIBoosterPlaying = false;
        platform::Log::Error("BoosterController", "Open",
                             "the opening screen cannot be shown; booster " + boosterId + " stays unopened");
        return false;
    }
    return true;
}

void BoosterController::OnBoostersOpened(int count) {
    for (int i = 0; i < count; ++i) {
        BoosterOpened.Invoke();
    }
}

void BoosterController::OnOpenRequested(ENextOpenMode mode, const std::string& boosterId) {
    _nextBoosterId = boosterId;
    _nextOpenMode = mode;
}

void BoosterController::OnShowCompleted(std::function<void()> completed) {
    // The request is copied out and the flag lowered before completed runs, because that callback
    // may itself open a booster, which resets these fields. In that case the recorded request
    // finds the flag raised, and its exception ends in the log below.
    const ENextOpenMode mode = _nextOpenMode;
    const std::string boosterId = _nextBoosterId;
    _nextOpenMode = ENextOpenMode::NONE;
    _nextBoosterId.clear();
    _isUIBoosterPlaying = false;
    if (completed) {
        completed();
    }
    try {
        switch (mode) {
            case ENextOpenMode::NONE:
                break;
            case ENextOpenMode::STORED:
                // The amount is checked afresh here: if the last held booster is gone, OpenStored
                // throws and the catch logs it.
                OpenStored(boosterId, 1);
                break;
            case ENextOpenMode::DIRECT:
                EnsureCanOpen();
                Open(boosterId, 1, false, {});
                break;
        }
    } catch (const std::exception& error) {
        // The screen's completion runs on the frame loop; a chained opening that cannot start ends here.
        platform::Log::Error("BoosterController", "OnShowCompleted",
                             "the next booster " + boosterId + " cannot be opened: " + error.what());
    }
}

}  // namespace brevok::Boosters
