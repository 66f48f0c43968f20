/*
 * Settles the install's identifier in the constructor: a stored value of the right form is kept,
 * while an empty or malformed one is replaced by a random one and saved. LooksLikeIdentifier tests
 * for the form MakeIdentifier produces, so the two must agree on length, dash positions and lower
 * case.
 */
#include "platform/sdk/DeviceIdentity.h"

#include <array>
#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

bool LooksLikeIdentifier(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = text[i];
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (dash ? c != '-' : !hex) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string DeviceIdentity::MakeIdentifier() {
    // Seeded from the system's entropy source, not the game's seeded generators: ids must differ
    // between installs even when runs share a --seed.
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(device() & 0xff);
    }
    // Sets the UUID version to 4 and the variant bits to binary 10, keeping the other bits random:
    // 0xab in byte 6 becomes 0x4b, and 0xff in byte 8 becomes 0xbf.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Counts bytes, not characters: two digits per byte plus the earlier dashes put the dashes
        // at characters 8, 13, 18 and 23.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

DeviceIdentity::DeviceIdentity(ISettingsStore& store) {
    _deviceId = store.GetString(DeviceIdKey);
    if (LooksLikeIdentifier(_deviceId)) {
        return;
    }
    if (!_deviceId.empty()) {
        Log::Warning("DeviceIdentity", "DeviceIdentity", "stored device id is damaged, making a new one");
    }
    _deviceId = MakeIdentifier();
    // A damaged id also leads here, so the flag can be true on an install that has run before.
    _firstRun = true;
    store.SetString(DeviceIdKey, _deviceId);
    store.Save();
}

}  // namespace platform
