/*
 * Turns the skins JSON into typed skin objects and a checked list of default ids. Load walks the
 * entries, ReadSkin builds one object per entry from the shared fields plus those of its type, and
 * ReadEnum maps text to rule enums through the tables. A bad entry or value is reported and passed
 * over, so the rest still loads. Skins must be read before the defaults, because default ids are
 * checked through FindSkin against the list built so far.
 */
#include "skins/skin_system/SkinsConfigsCollection.h"

#include <set>

#include "economy/content/ContentReader.h"
#include "platform/core/Log.h"

namespace Quenby::SkinSystem {
namespace {

using brevok::Content::ContentReader;
using namespace brevok::Skins;

// Writes out only when the text equals a table row, so the caller's preset value survives both a
// failed read and an unknown word; only the unknown word warns here. The comparison is exact: for
// unlock_rule, "ALWAYS" gives EUnlockRule::ALWAYS, while "always" matches no row and leaves the
// value alone.
template <class E, std::size_t N>
void ReadEnum(ContentReader& reader, const char* name, const std::pair<std::string_view, E> (&names)[N],
              E& out) {
    std::string text;
    if (!reader.Read(name, text)) {
        return;
    }
    for (const auto& [member, value] : names) {
        if (member == text) {
            out = value;
            return;
        }
    }
    reader.Warn(std::string("unknown ") + name + " '" + text + "'; default kept");
}

constexpr std::pair<std::string_view, EUnlockRule> UnlockRules[] = {
    {"DISABLED", EUnlockRule::DISABLED},
    {"ALWAYS", EUnlockRule::ALWAYS},
    {"BY_LEVEL_NUMBER", EUnlockRule::BY_LEVEL_NUMBER},
    {"HAS_FRAGMENTS", EUnlockRule::HAS_FRAGMENTS}};
constexpr std::pair<std::string_view, EDropRule> DropRules[] = {
    {"BY_LEVEL_NUMBER", EDropRule::BY_LEVEL_NUMBER},
    {"UNLOCKED", EDropRule::UNLOCKED},
    {"DISABLED", EDropRule::DISABLED}};
constexpr std::pair<std::string_view, EAvailabilityRule> AvailabilityRules[] = {
    {"SHOW_ALWAYS", EAvailabilityRule::SHOW_ALWAYS},
    {"SHOW_UNLOCKED", EAvailabilityRule::SHOW_UNLOCKED},
    {"DISABLED", EAvailabilityRule::DISABLED}};

// Returns null for an entry that cannot become a skin, which Load skips. The concrete class is
// chosen last, once all fields are gathered.
std::shared_ptr<Skin> ReadSkin(const nlohmann::ordered_json& json, const std::string& source) {
    ContentReader reader(json, "SkinsConfigsCollection", source);
    std::string id;
    std::string typeName;
    reader.Read("id", id);
    reader.Read("type", typeName);
    SkinType type{};
    // Checked before the rest because later warnings name the id, and the type-specific reads and
    // the final switch need a parsed type.
    if (id.empty() || !SkinTypeExtensions::TryParse(typeName, type)) {
        reader.Warn("a skin without an id or a known type ('" + id + "', '" + typeName + "') skipped");
        return nullptr;
    }
    std::vector<std::string> groups;
    // Without an array the list stays empty, and elements that are not strings are left out
    // without a warning.
    if (const auto* list = reader.Find("groups"); list != nullptr && list->is_array()) {
        for (const auto& group : *list) {
            if (group.is_string()) {
                groups.push_back(group.get<std::string>());
            }
        }
    }
    BrevokSkin::Texts texts;
    reader.Read("title", texts.TitleLocalizedString);
    reader.Read("description", texts.DescriptionLocalizedString);
    SkinBalance balance;
    reader.Read("is_available", balance.IsAvailable);
    std::string rarity;
    // The read comes first in the condition, so a rarity that was not read gives no warning here;
    // only text that fails to parse does.
    if (reader.Read("rarity", rarity) && !RarityTypeExtensions::TryParse(rarity, balance.Rarity)) {
        reader.Warn("unknown rarity '" + rarity + "' of skin " + id + "; COMMON used");
    }
    reader.Read("upgrades_max_level", balance.UpgradesMaxLevel);
    reader.Read("costs_id", balance.CostsId);
    ReadEnum(reader, "drop_rule", DropRules, balance.DropRule);
    ReadEnum(reader, "availability_rule", AvailabilityRules, balance.AvailabilityRule);
    ReadEnum(reader, "unlock_rule", UnlockRules, balance.UnlockRule);
    reader.Read("player_level_unlock", balance.PlayerLevelUnlock);
    BrevokSkin::Card card;
    reader.Read("has_card", card.HasCard);
    reader.Read("ignore_default_selected_seen_state", card.IgnoreDefaultSelectedSeenState);
    std::string sprite;
    reader.Read("sprite", sprite);
    bool isLocked = false;
    StyleSkin::Look look;
    brevok::Abilities::AbilityVisualData ability;
    // The nested object gets its own reader, whose source text carries the path: source
    // "skins.json" and id "knight" give "skins.json: knight.ability". For other types the ability
    // stays at its defaults and is not passed on.
    if (type == SkinType::Leader) {
        if (const auto* visual = reader.Find("ability"); visual != nullptr) {
            ContentReader abilityReader(*visual, "SkinsConfigsCollection", source + ": " + id + ".ability");
            abilityReader.Read("active_icon", ability.ActiveIcon);
            abilityReader.Read("inactive_icon", ability.InactiveIcon);
            abilityReader.Read("description", ability.Description);
            abilityReader.Read("activation_leader", ability.ActivationLeader);
            abilityReader.Read("activation_phrase", ability.ActivationPhrase);
            abilityReader.Finish();
        }
    }
    if (type == SkinType::Color) {
        reader.Read("is_locked", isLocked);
    }
    if (type == SkinType::Style) {
        reader.Read("name", look.Name);
        std::string background;
        if (reader.Read("background_color", background) &&
            !platform::Color::TryParseHex(background, look.BackgroundColor)) {
            reader.Warn("background_color '" + background + "' of skin " + id +
                        " is not #RRGGBB[AA]; white kept");
        }
    }
    reader.Finish();
    switch (type) {
        case SkinType::Fighter:
            return std::make_shared<FighterSkin>(id, groups, texts, balance, card, sprite);
        case SkinType::Building:
            return std::make_shared<BuildingSkin>(id, groups, texts, balance, card, sprite);
        case SkinType::Color:
            return std::make_shared<ColorSkin>(id, groups, texts, balance, card, sprite, isLocked);
        case SkinType::Style:
            return std::make_shared<StyleSkin>(id, groups, texts, balance, card, sprite, look);
        case SkinType::Leader:
            return std::make_shared<LeaderSkin>(id, groups, texts, balance, card, sprite, ability);
    }
    // Reached only if type holds a value outside the cases; Load treats the null like any other
    // skipped entry.
    return nullptr;
}

}  // namespace

SkinsConfigsCollection SkinsConfigsCollection::Load(const nlohmann::ordered_json& json,
                                                    std::string_view source) {
    const std::string text(source);
    ContentReader root(json, "SkinsConfigsCollection", text);
    SkinsConfigsCollection collection;
    std::set<std::string, std::less<>> ids;
    if (const auto* skins = root.Find("skins"); skins != nullptr && skins->is_array()) {
        for (const auto& entry : *skins) {
            std::shared_ptr<Skin> skin = ReadSkin(entry, text);
            if (skin == nullptr) {
                continue;
            }
            // The first entry with an id wins. Ids are recorded after ReadSkin succeeds, so a
            // rejected entry does not reserve its id and a later valid entry with the same id is
            // kept.
            if (!ids.insert(skin->Id()).second) {
                root.Warn("skin id '" + skin->Id() + "' is listed twice; the later one skipped");
                continue;
            }
            collection._skins.push_back(std::move(skin));
        }
    }
    if (const auto* defaults = root.Find("skin_by_default"); defaults != nullptr && defaults->is_array()) {
        for (const auto& id : *defaults) {
            // The string test must come first, since get<std::string>() throws on another JSON
            // type. FindSkin is used rather than GetSkinById so that a bad id is logged once,
            // together with the source.
            if (!id.is_string() || collection.FindSkin(id.get<std::string>()) == nullptr) {
                platform::Log::Error("SkinsConfigsCollection", "Load",
                                     text + ": default skin '" +
                                         (id.is_string() ? id.get<std::string>() : "") +
                                         "' names no skin; skipped");
                continue;
            }
            collection._skinByDefault.push_back(id.get<std::string>());
        }
    }
    root.Finish();
    // A type without a default is only logged; the collection is returned all the same. FindSkin
    // cannot return null in this loop, as ids that name no skin were left out above and the skins
    // have not changed since.
    for (SkinType type : SkinTypeExtensions::All) {
        bool hasDefault = false;
        for (const std::string& id : collection._skinByDefault) {
            hasDefault = hasDefault || collection.FindSkin(id)->GetSkinType() == type;
        }
        if (!hasDefault) {
            platform::Log::Error(
                "SkinsConfigsCollection", "Load",
                text + ": no default skin of type " + std::string(SkinTypeExtensions::MemberName(type)));
        }
    }
    return collection;
}

// Linear search in listing order. The returned pointer is borrowed: the skin stays owned by the
// shared pointers in _skins, so callers must not delete it.
Skin* SkinsConfigsCollection::FindSkin(std::string_view id) const {
    for (const auto& skin : _skins) {
        if (skin->Id() == id) {
            return skin.get();
        }
    }
    return nullptr;
}

Skin* SkinsConfigsCollection::GetSkinById(std::string_view id) const {
    Skin* skin = FindSkin(id);
    if (skin == nullptr) {
        platform::Log::Error("SkinsConfigsCollection", "GetSkinById",
                             "Skin with id " + std::string(id) + " not found!");
    }
    return skin;
}

}  // namespace Quenby::SkinSystem
