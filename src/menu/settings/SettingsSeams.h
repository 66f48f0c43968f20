// What the settings screen needs of features it does not own: the consent provider's two windows,
// the purchases' restore and the PvP player's nickname. The composition adapts the real services;
// until purchases and PvP bind theirs, the stand-ins below say "not available" and the screen hides
// what depends on them.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"

namespace brevok::Menu {

class ISettingsConsent {
public:
    virtual ~ISettingsConsent() = default;
    [[nodiscard]] virtual bool IsGdprSupported() const = 0;
    [[nodiscard]] virtual bool IsConsentSupported() const = 0;
    virtual void ShowGdprForExistsUser() = 0;
    virtual void ShowConsentForExistsUser() = 0;
};

class IRestorePurchases {
public:
    virtual ~IRestorePurchases() = default;
    // Whether this build can restore purchases at all.
    [[nodiscard]] virtual bool IsRestoreAvailable() const = 0;
    // Starts the store's restore for the analytics placement.
    virtual void TryRestorePurchases(std::string_view placement) = 0;
};

class UnavailableRestorePurchases final : public IRestorePurchases {
public:
    using Interfaces = platform::di::Interfaces<IRestorePurchases>;
    [[nodiscard]] bool IsRestoreAvailable() const override { return false; }
    void TryRestorePurchases(std::string_view) override {}
};

class IPvpPlayerData {
public:
    virtual ~IPvpPlayerData() = default;
    // False while no PvP player data exists in this build; the nickname field then stays hidden.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual std::string Nickname() const = 0;
    // False for an empty text, else whether it matches the nickname pattern.
    [[nodiscard]] virtual bool ValidateNickname(std::string_view text) const = 0;
    // Takes a valid nickname (stored, flushed only with autoSave); returns the validity.
    virtual bool TrySetNickname(std::string_view text, bool autoSave) = 0;
};

class AbsentPvpPlayerData final : public IPvpPlayerData {
public:
    using Interfaces = platform::di::Interfaces<IPvpPlayerData>;
    [[nodiscard]] bool IsAvailable() const override { return false; }
    [[nodiscard]] std::string Nickname() const override { return {}; }
    [[nodiscard]] bool ValidateNickname(std::string_view) const override { return false; }
    bool TrySetNickname(std::string_view, bool) override { return false; }
};

}  // namespace brevok::Menu
