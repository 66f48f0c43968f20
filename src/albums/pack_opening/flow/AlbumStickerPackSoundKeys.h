// The sound keys of the albums' pack presentation; each plays once, at full volume, at the moment
// its comment gives.
#pragma once

#include <string_view>

namespace brevok::App::Albums::PackOpening {

struct AlbumStickerPackSoundKeys {
    // The unpack view shows with the closed pack.
    static constexpr std::string_view STANDARD_REWARD_RECEIVED = "lootbox";
    // The player taps to unpack.
    static constexpr std::string_view ALBUM_PACK_OPEN = "album_pack_open";
    // A dealt card lands in its grid slot.
    static constexpr std::string_view ALBUM_CARDS_PLACE = "album_cards_place";
    // A card starts to flip.
    static constexpr std::string_view ALBUM_CARDS_FLIP = "album_cards_flip";
    // The pack collect popup and the sticker preview popup.
    static constexpr std::string_view ALBUM_NEW_CARD = "album_new_card";
    // A duplicate card has shrunk away.
    static constexpr std::string_view ALBUM_TURN_TO_STARS = "album_turn_to_stars";
    // A new sticker reaches its set card.
    static constexpr std::string_view ALBUM_CARDS_TO_SETS = "album_cards_to_sets";
    // A star badge reaches the stars-store button.
    static constexpr std::string_view ALBUM_STARS_TO_VAULT = "album_stars_to_vault";
};

}  // namespace brevok::App::Albums::PackOpening
