/*
 * Walks a descending list of rarities and, at the first one with a match, draws a sticker and
 * returns it with its set id. ResolveStickerData makes up to two passes over the order that
 * RarityOrder builds, and TryResolveStickerData handles a single rarity. CanResolve searches the
 * same order without looking at ownership, so its answer agrees with what the fallback pass can
 * reach. The two scratch lists are members refilled by successive calls, so calls on one resolver
 * must not overlap.
 */
#include "albums/core/packs/AlbumsStickerRuntimeDataResolver.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "albums/core/data/AlbumRuntimeData.h"
#include "app/random/RandomExtensions.h"

namespace brevok::App::Albums {

std::vector<EStickerRarity> AlbumsStickerRuntimeDataResolver::RarityOrder(EStickerRarity rarity) {
    std::vector<EStickerRarity> order;
    const int value = static_cast<int>(rarity);
    // A value outside the enum yields an empty order, which makes CanResolve return false and
    // ResolveStickerData throw.
    if (value < static_cast<int>(EStickerRarity::NONE) ||
        value > static_cast<int>(EStickerRarity::LEGENDARY)) {
        return order;
    }
    // Stepping down by one relies on the rarities being consecutive values, with 0 as the lowest.
    for (int next = value; next >= 0; --next) {
        order.push_back(static_cast<EStickerRarity>(next));
    }
    return order;
}

bool AlbumsStickerRuntimeDataResolver::CanResolve(const AlbumRuntimeData& album, EStickerRarity rarity) {
    const std::vector<EStickerRarity> order = RarityOrder(rarity);
    for (const StickersSetRuntimeData& set : album.StickersSets()) {
        for (const StickerRuntimeData& sticker : set.Stickers()) {
            if (std::find(order.begin(), order.end(), sticker.Rarity) != order.end()) {
                return true;
            }
        }
    }
    return false;
}

StickerCandidateRewardsData::Entity AlbumsStickerRuntimeDataResolver::ResolveStickerData(
    const AlbumRuntimeData& album, EStickerRarity rarity, bool garantyNew) {
    const std::vector<EStickerRarity> order = RarityOrder(rarity);
    StickerCandidateRewardsData::Entity picked;
    // With garantyNew a new sticker of a lower rarity wins over an owned one of the asked rarity:
    // if every EPIC sticker is owned but a RARE one is not, the RARE one is picked.
    for (EStickerRarity next : order) {
        if (TryResolveStickerData(album, next, garantyNew, picked)) {
            return picked;
        }
    }
    // Every sticker of the rarities is owned: an owned one is paid out as a duplicate.
    if (garantyNew) {
        for (EStickerRarity next : order) {
            if (TryResolveStickerData(album, next, false, picked)) {
                return picked;
            }
        }
    }
    throw std::runtime_error(fmt::format("Can't resolve sticker data for rarity {0} with guaranteedNew {1}",
                                         StickerRarityExtensions::MemberName(rarity),
                                         garantyNew ? "True" : "False"));
}

bool AlbumsStickerRuntimeDataResolver::TryResolveStickerData(const AlbumRuntimeData& album,
                                                             EStickerRarity rarity, bool newOnly,
                                                             StickerCandidateRewardsData::Entity& out) {
    // out is written only on success, so a failed rarity leaves the caller's entity untouched for
    // the next try.
    _setCandidates.clear();
    for (const StickersSetRuntimeData& set : album.StickersSets()) {
        _setMatches.clear();
        for (const StickerRuntimeData& sticker : set.Stickers()) {
            if (sticker.Rarity == rarity && (!newOnly || !sticker.IsUnlocked)) {
                _setMatches.push_back(&sticker);
            }
        }
        if (_setMatches.empty()) {
            continue;
        }
        // Each set with a match spends one draw here, before the final draw among sets, so three
        // matching sets use four draws. With one match in set A and four in set B, A's sticker has
        // a chance of 1/2 and each of B's 1/8. Changing the number of draws shifts whatever the
        // shared stream yields next.
        const auto index = app::RandomExtensions::Range(0, static_cast<int>(_setMatches.size()));
        _setCandidates.push_back({set.SetId, *_setMatches[static_cast<std::size_t>(index)]});
    }
    if (_setCandidates.empty()) {
        return false;
    }
    const auto index = app::RandomExtensions::Range(0, static_cast<int>(_setCandidates.size()));
    out = _setCandidates[static_cast<std::size_t>(index)];
    return true;
}

}  // namespace brevok::App::Albums
