/*
 * Turns the albums JSON into an AlbumsConfig and answers lookups by id over the result. Load walks
 * the document from the top: LoadList runs one loader per array entry, and LoadSet in turn runs
 * LoadSticker for its nested stickers, each with its own JsonRecordReader whose source text says
 * where in the document it stands. Bad data is logged and loading goes on, so a partly filled
 * config is a normal result. Lookups share FindById but differ on a miss: a sticker lookup throws,
 * while the style lookups fall back to the last style.
 */
#include "albums/core/config/AlbumsConfig.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::App::Albums {
namespace {

// Linear scan in list order, so of two entries with the same id the earlier one wins. The pointer
// refers into the list itself and is good only until that vector is changed or destroyed; null
// means no match.
template <class T, class GetId>
const T* FindById(const std::vector<T>& list, std::string_view id, GetId getId) {
    for (const T& item : list) {
        if (getId(item) == id) {
            return &item;
        }
    }
    return nullptr;
}

// The entries of the array at key; a value that is not an array is logged and reads as none.
const nlohmann::json& ReadArray(platform::JsonRecordReader& reader, const char* key) {
    // Static because the function returns a reference: the empty array has to outlive the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json& value = reader.Child(key);
    // A null value counts as an empty list and gets no warning here; LoadList and LoadSet then
    // warn about the emptiness themselves.
    if (value.is_null()) {
        return empty;
    }
    if (!value.is_array()) {
        reader.Warn(std::string("'") + key + "' is not a list; nothing read");
        return empty;
    }
    return value;
}

// Builds the path that log lines carry, growing by one step per nesting level: with the source
// "albums.json", the third sticker of the first set becomes "albums.json stickersSets[0]
// stickers[2]".
std::string ItemSource(const platform::JsonRecordReader& reader, const char* key, std::size_t index) {
    return reader.Source() + " " + key + "[" + std::to_string(index) + "]";
}

StickerConfig LoadSticker(const nlohmann::json& json, const std::string& source) {
    StickerConfig sticker;
    platform::JsonRecordReader reader(json, source, "AlbumsConfig");
    reader.Read("id", sticker._id);
    reader.Read("title", sticker._titleLocalizedString);
    reader.Read("icon", sticker._iconSprite);
    return sticker;
}

StickersSetConfig LoadSet(const nlohmann::json& json, const std::string& source) {
    StickersSetConfig set;
    platform::JsonRecordReader reader(json, source, "AlbumsConfig");
    reader.Read("id", set._id);
    reader.Read("title", set._titleLocalizedString);
    reader.Read("icon", set._iconSprite);
    std::string color;
    reader.Read("titleColor", color);
    // An empty colour text skips parsing, so the default colour stays without a warning; only text
    // that fails to parse is reported.
    if (!color.empty() && !platform::Color::TryParseHex(color, set._titleColor)) {
        reader.Warn("'titleColor' " + color + " is not a colour; white kept");
    }
    const nlohmann::json& stickers = ReadArray(reader, "stickers");
    for (std::size_t i = 0; i < stickers.size(); ++i) {
        StickerConfig sticker = LoadSticker(stickers[i], ItemSource(reader, "stickers", i));
        // Stickers without an id are dropped here because this loop does not go through LoadList,
        // which does the same check for the top-level lists.
        if (sticker._id.empty()) {
            reader.Warn("stickers[" + std::to_string(i) + "] has no id; skipped");
            continue;
        }
        set._stickerConfigs.push_back(std::move(sticker));
    }
    // A set without stickers is only reported, not dropped; it still reaches the config as long as
    // it has an id.
    if (set._stickerConfigs.empty()) {
        reader.Warn("set '" + set._id + "' has no stickers");
    }
    return set;
}

StickersPackStyleConfig LoadPackStyle(const nlohmann::json& json, const std::string& source) {
    StickersPackStyleConfig style;
    platform::JsonRecordReader reader(json, source, "AlbumsConfig");
    reader.Read("id", style._id);
    reader.Read("icon", style._iconSprite);
    reader.Read("basePack", style._basePackSprite);
    reader.Read("baseBackPack", style._baseBackPackSprite);
    reader.Read("closedPack", style._closedPackSprite);
    reader.Read("openedPack", style._openedPackSprite);
    return style;
}

SafeStyleConfig LoadSafeStyle(const nlohmann::json& json, const std::string& source) {
    SafeStyleConfig style;
    platform::JsonRecordReader reader(json, source, "AlbumsConfig");
    reader.Read("id", style.Id);
    reader.Read("icon", style.IconSprite);
    const nlohmann::json& giftBox = reader.Child("giftBox");
    // Without a gift box object the defaults of SafeGiftBoxData stay, which means the box is
    // disabled and has no sprites.
    if (!giftBox.is_null()) {
        platform::JsonRecordReader box(giftBox, source + " giftBox", "AlbumsConfig");
        box.Read("isEnabled", style.GiftBoxData.IsEnabled);
        box.Read("closed", style.GiftBoxData.ClosedSprite);
        box.Read("opened", style.GiftBoxData.OpenedSprite);
        box.Read("glow", style.GiftBoxData.GlowRect);
    }
    return style;
}

// Shared by the three top-level lists: load builds an item from an entry and its source text,
// getId says which field must not be empty. Kept items stay in JSON order, which matters because
// the style lookups fall back to the last one. Duplicate ids are not filtered out.
template <class T, class LoadItem, class GetId>
std::vector<T> LoadList(platform::JsonRecordReader& reader, const char* key, LoadItem load, GetId getId) {
    std::vector<T> items;
    const nlohmann::json& list = ReadArray(reader, key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        T item = load(list[i], ItemSource(reader, key, i));
        if (getId(item).empty()) {
            // The index is the entry's place in the JSON, not in the result: if entry 1 of three
            // has no id, the warning names [1] and the result holds entries 0 and 2.
            reader.Warn(std::string(key) + "[" + std::to_string(i) + "] has no id; skipped");
            continue;
        }
        items.push_back(std::move(item));
    }
    // Also true when every entry was skipped, or when the value was not a list, which then logs
    // two warnings.
    if (items.empty()) {
        reader.Warn(std::string("'") + key + "' is empty");
    }
    return items;
}

}  // namespace

bool StickersSetConfig::ContainsStickerConfig(std::string_view id) const {
    return FindById(_stickerConfigs, id, [](const StickerConfig& c) { return c.Id(); }) != nullptr;
}

// Throws on a miss instead of falling back, so check ContainsStickerConfig first when the id may
// be unknown. The reference points into this set's vector.
const StickerConfig& StickersSetConfig::GetStickerConfig(std::string_view id) const {
    const StickerConfig* sticker =
        FindById(_stickerConfigs, id, [](const StickerConfig& c) { return c.Id(); });
    if (sticker == nullptr) {
        throw std::invalid_argument("StickersSetConfig->GetStickerConfig: config with id " + std::string(id) +
                                    " not found in set with id " + _id);
    }
    return *sticker;
}

bool StickersPackStylesData::ContainsConfig(std::string_view id) const {
    return FindById(StickersPackStyleConfigs, id, [](const StickersPackStyleConfig& c) { return c.Id(); }) !=
           nullptr;
}

const StickersPackStyleConfig& StickersPackStylesData::GetConfig(std::string_view id) const {
    if (const StickersPackStyleConfig* style =
            FindById(StickersPackStyleConfigs, id, [](const StickersPackStyleConfig& c) { return c.Id(); })) {
        return *style;
    }
    // Has to come before the fallback below, since back() on an empty vector is undefined
    // behaviour. The static empty style gives the caller a reference that stays valid.
    if (StickersPackStyleConfigs.empty()) {
        static const StickersPackStyleConfig none;
        platform::Log::Error("StickersPackStylesData", "GetConfig",
                             "config with id " + std::string(id) + " not found and there are no styles");
        return none;
    }
    platform::Log::Warning("StickersPackStylesData", "GetConfig",
                           "config with id " + std::string(id) + " not found, returning fallback");
    // With styles "a" and "b", asking for "c" gives "b", so reordering the list in the asset
    // changes the fallback.
    return StickersPackStyleConfigs.back();
}

bool SafesStylesData::ContainsConfig(std::string_view id) const {
    return FindById(SafeStyleConfigs, id, [](const SafeStyleConfig& c) { return c.Id; }) != nullptr;
}

// Same three outcomes as the pack style lookup: match, last style with a warning, or a static
// empty style with an error. The log lines carry the tag AlbumsConfig rather than this struct's
// name.
const SafeStyleConfig& SafesStylesData::GetConfig(std::string_view id) const {
    if (const SafeStyleConfig* style =
            FindById(SafeStyleConfigs, id, [](const SafeStyleConfig& c) { return c.Id; })) {
        return *style;
    }
    if (SafeStyleConfigs.empty()) {
        static const SafeStyleConfig none;
        platform::Log::Error("AlbumsConfig", "GetConfig",
                             "config with id " + std::string(id) + " not found and there are no safe styles");
        return none;
    }
    platform::Log::Warning("AlbumsConfig", "GetConfig",
                           "config with id " + std::string(id) + " not found, returning fallback");
    return SafeStyleConfigs.back();
}

// Each list is loaded independently, so an empty or malformed one leaves the others intact.
// Nothing here checks ids between the lists.
AlbumsConfig AlbumsConfig::Load(const nlohmann::json& json, std::string_view source) {
    AlbumsConfig config;
    platform::JsonRecordReader reader(json, std::string(source), "AlbumsConfig");
    reader.Read("ignoreRemoteConfig", config._activationData.IgnoreRemoteConfig);
    reader.Read("isEnabled", config._activationData.IsEnabled);
    config._stickersSets = LoadList<StickersSetConfig>(reader, "stickersSets", LoadSet,
                                                       [](const StickersSetConfig& c) { return c.Id(); });
    config._stickersPackStyles.StickersPackStyleConfigs = LoadList<StickersPackStyleConfig>(
        reader, "stickersPackStyles", LoadPackStyle, [](const StickersPackStyleConfig& c) { return c.Id(); });
    config._safeStylesData.SafeStyleConfigs = LoadList<SafeStyleConfig>(
        reader, "safeStyles", LoadSafeStyle, [](const SafeStyleConfig& c) { return c.Id; });
    return config;
}

}  // namespace brevok::App::Albums
