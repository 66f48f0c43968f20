// The albums' catalogue of looks and the feature's local switch: the sticker sets with their stickers
// in display order, the sticker-pack styles and the safe styles of the stars store. Loaded from
// configs/albums.json; read anew at every call. Lookups by id return the first match (exact text).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Color.h"

namespace brevok::App::Albums {

struct StickerConfig {
    std::string _id;
    std::string _titleLocalizedString;
    std::string _iconSprite;

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::string& TitleLocalizedString() const { return _titleLocalizedString; }
    [[nodiscard]] const std::string& IconSprite() const { return _iconSprite; }
};

struct StickersSetConfig {
    std::string _id;
    std::string _titleLocalizedString;
    platform::Color _titleColor;
    std::string _iconSprite;
    std::vector<StickerConfig> _stickerConfigs;

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::string& TitleLocalizedString() const { return _titleLocalizedString; }
    [[nodiscard]] platform::Color TitleColor() const { return _titleColor; }
    [[nodiscard]] const std::string& IconSprite() const { return _iconSprite; }
    [[nodiscard]] const std::vector<StickerConfig>& StickerConfigs() const { return _stickerConfigs; }

    [[nodiscard]] bool ContainsStickerConfig(std::string_view id) const;
    // Throws std::invalid_argument "StickersSetConfig->GetStickerConfig: config with id {id} not
    // found in set with id {set id}" when the set has no such sticker.
    [[nodiscard]] const StickerConfig& GetStickerConfig(std::string_view id) const;
};

struct StickersPackStyleConfig {
    std::string _id;
    std::string _iconSprite;
    std::string _basePackSprite;
    std::string _baseBackPackSprite;
    std::string _closedPackSprite;
    std::string _openedPackSprite;

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::string& IconSprite() const { return _iconSprite; }
    [[nodiscard]] const std::string& BasePackSprite() const { return _basePackSprite; }
    [[nodiscard]] const std::string& BaseBackPackSprite() const { return _baseBackPackSprite; }
    [[nodiscard]] const std::string& ClosedPackSprite() const { return _closedPackSprite; }
    [[nodiscard]] const std::string& OpenedPackSprite() const { return _openedPackSprite; }
};

struct StickersPackStylesData {
    std::vector<StickersPackStyleConfig> StickersPackStyleConfigs;

    [[nodiscard]] bool ContainsConfig(std::string_view id) const;
    // The style of that id; otherwise the warning "StickersPackStylesData->GetConfig: config with id
    // {id} not found, returning fallback" and the last style. With no styles at all: an error and an
    // empty style.
    [[nodiscard]] const StickersPackStyleConfig& GetConfig(std::string_view id) const;
};

// The gift box of the rewards popup a safe opens with.
struct SafeGiftBoxData {
    bool IsEnabled = false;
    std::string ClosedSprite;
    std::string OpenedSprite;
    std::string GlowRect;
};

struct SafeStyleConfig {
    std::string Id;
    std::string IconSprite;
    SafeGiftBoxData GiftBoxData;
};

struct SafesStylesData {
    std::vector<SafeStyleConfig> SafeStyleConfigs;

    [[nodiscard]] bool ContainsConfig(std::string_view id) const;
    // The style of that id; otherwise the warning "AlbumsConfig->GetConfig: config with id {id} not
    // found, returning fallback" and the last style. With no styles at all: an error and an empty style.
    [[nodiscard]] const SafeStyleConfig& GetConfig(std::string_view id) const;
};

class AlbumsConfig {
public:
    struct ActivationData {
        bool IgnoreRemoteConfig = false;
        bool IsEnabled = true;
    };

    [[nodiscard]] bool IgnoreRemoteConfig() const { return _activationData.IgnoreRemoteConfig; }
    [[nodiscard]] bool IsEnabled() const { return _activationData.IsEnabled; }
    [[nodiscard]] const std::vector<StickersSetConfig>& StickersSets() const { return _stickersSets; }
    [[nodiscard]] const StickersPackStylesData& StickersPackStyles() const { return _stickersPackStyles; }
    [[nodiscard]] const SafesStylesData& SafesStyles() const { return _safeStylesData; }

    void SetActivationData(ActivationData data) { _activationData = data; }
    void SetStickersSets(std::vector<StickersSetConfig> sets) { _stickersSets = std::move(sets); }
    void SetStickersPackStyles(StickersPackStylesData styles) { _stickersPackStyles = std::move(styles); }
    void SetSafesStyles(SafesStylesData styles) { _safeStylesData = std::move(styles); }

    // Reads {"ignoreRemoteConfig", "isEnabled", "stickersSets": [{"id", "title", "titleColor"
    // ("#RRGGBB[AA]"), "icon", "stickers": [{"id", "title", "icon"}]}], "stickersPackStyles": [{"id",
    // "icon", "basePack", "baseBackPack", "closedPack", "openedPack"}], "safeStyles": [{"id", "icon",
    // "giftBox": {"isEnabled", "closed", "opened", "glow"}}]}. A bad value, an unknown key, an entry
    // without an id and an empty list are logged with source; bad entries are skipped.
    [[nodiscard]] static AlbumsConfig Load(const nlohmann::json& json, std::string_view source);

private:
    ActivationData _activationData;
    std::vector<StickersSetConfig> _stickersSets;
    StickersPackStylesData _stickersPackStyles;
    SafesStylesData _safeStylesData;
};

}  // namespace brevok::App::Albums
