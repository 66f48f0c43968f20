// The settings store: a persistent key-value store of ints, floats and strings.
//
// Every key holds one value of one type; reading a key with another type's
// getter returns the default. A value set is visible at once; it is committed
// once Save returns: it survives the game being killed (the game calls Save
// where a change must survive a crash). Flush also syncs it to the device, so
// it survives a power loss; the app flushes on pause, on going to the
// background and at quit. Main thread only. References to the store are valid
// for the process.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // The stored value, or defaultValue when the key is missing or holds another type.
    [[nodiscard]] virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key,
                                                std::string_view defaultValue = {}) const = 0;

    // Sets the value, replacing any value of another type under the key.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    // Removes the key; a missing key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Commits every change so far before returning; cheap enough for any frame.
    virtual void Save() = 0;
    // Saves, then syncs everything committed to the storage device; may wait for the disk.
    virtual void Flush() { Save(); }
};

}  // namespace platform
