// Runs booster openings, one at a time: an opening of held boosters (OpenStored) or of one just
// bought or claimed (OpenDirect) shows the opening screen, which grants the cards when the package
// opens (BoosterGenerator::GrantOpening) and takes held boosters only then. BoosterOpened is
// raised once per booster revealed. When the player asks the screen for one more booster, that
// opening starts after the screen completes, past the first caller's callback.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "skins/boosters/IBoosterOpeningScreen.h"

namespace brevok::Boosters {

class BoosterInventoryService;

enum class ENextOpenMode { NONE = 0, STORED = 1, DIRECT = 2 };

class BoosterController final {
public:
    static constexpr std::string_view AlreadyOpeningError = "A booster is already being opened.";

    // screen may be null: no opening can be shown then (logged, nothing taken).
    using Inject = platform::di::Inject<BoosterInventoryService&, IBoosterOpeningScreen*>;
    BoosterController(BoosterInventoryService& inventory, IBoosterOpeningScreen* screen)
        : _inventory(inventory), _screen(screen) {}
    BoosterController(const BoosterController&) = delete;
    BoosterController& operator=(const BoosterController&) = delete;

    // Whether an opening screen runs.
    [[nodiscard]] bool IsOpening() const { return _isUIBoosterPlaying; }
    // Throws std::logic_error AlreadyOpeningError while an opening runs.
    void EnsureCanOpen() const;
    // Opens count held boosters; they are taken when their cards are granted. Throws
    // std::logic_error while an opening runs or when fewer than count are held (std::out_of_range
    // for a count below 1); false (logged) when no screen can show it. Nothing is taken here.
    bool OpenStored(const std::string& boosterId, int count, std::function<void()> completed = {});
    bool OpenStored(const std::string& boosterId, std::function<void()> completed = {}) {
        return OpenStored(boosterId, 1, std::move(completed));
    }
    // Opens one booster that is not in the inventory; throws and fails as OpenStored.
    bool OpenDirect(const std::string& boosterId, std::function<void()> completed = {});

    // Once per booster revealed, after its cards were granted.
    platform::Event<> BoosterOpened;

private:
    bool Open(const std::string& boosterId, int count, bool takeFromInventory,
              std::function<void()> completed);
    void OnBoostersOpened(int count);
    void OnOpenRequested(ENextOpenMode mode, const std::string& boosterId);
    void OnShowCompleted(std::function<void()> completed);
    [[nodiscard]] bool IsCurrent(int opening) const { return _isUIBoosterPlaying && opening == _openingId; }

    BoosterInventoryService& _inventory;
    IBoosterOpeningScreen* _screen;
    bool _isUIBoosterPlaying = false;
    ENextOpenMode _nextOpenMode = ENextOpenMode::NONE;
    std::string _nextBoosterId;
    int _openingId = 0;
};

}  // namespace brevok::Boosters
