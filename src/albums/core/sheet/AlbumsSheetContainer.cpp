/*
 * Describes how the pages of the albums balance sheet map onto row structs, and registers each
 * page with the rows it fills. Binders are composed from the inside out: Column binds a single
 * field, Nested a sub-record and List a repeated one, and the finished row binder goes to
 * AddSheet. The quoted strings are the page and column names of the sheet, so changing one changes
 * the expected data format, while renaming a member does not.
 */
#include "albums/core/sheet/AlbumsSheetContainer.h"

namespace brevok::App::Albums {
namespace {

// Maps the sheet's spelling of a rarity to the enum, for both pack rewards and duplicates. A
// rarity added to the enum needs an entry here before a sheet can name it. The table is static, so
// the returned reference stays valid after the call.
const platform::CsvEnumNames<EStickerRarity>& RarityNames() {
    static const platform::CsvEnumNames<EStickerRarity> names{
        {"NONE", EStickerRarity::NONE},         {"COMMON", EStickerRarity::COMMON},
        {"UNCOMMON", EStickerRarity::UNCOMMON}, {"RARE", EStickerRarity::RARE},
        {"EPIC", EStickerRarity::EPIC},         {"LEGENDARY", EStickerRarity::LEGENDARY}};
    return names;
}

// The element shape shared by the album, sticker_sets and safes pages, so a change here affects
// all three. Each call builds a fresh binder.
platform::CsvBinder<AlbumsRewardElement> RewardElement() {
    platform::CsvBinder<AlbumsRewardElement> element;
    element.Nested("rewards", &AlbumsRewardElement::rewards, project::Rewards::RewardSheetData::Binder());
    return element;
}

}  // namespace

// The body runs after the base and the members are constructed, so the logger is in place and the
// Rows handed to AddSheet already exist.
AlbumsSheetContainer::AlbumsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    using Quenby::BalanceSheets::MinMaxIntValue;

    platform::CsvBinder<AlbumsSheet::Row> albumRow;
    albumRow.Column("id", &AlbumsSheet::Row::Id)
        .Column("available_from_level", &AlbumsSheet::Row::available_from_level)
        .Column("duration_days", &AlbumsSheet::Row::duration_days)
        .Column("sticker_sets", &AlbumsSheet::Row::sticker_sets)
        .Column("start_pack_id", &AlbumsSheet::Row::start_pack_id)
        .Column("daily_pack_id", &AlbumsSheet::Row::daily_pack_id)
        .List("elements", &AlbumsSheet::Row::elements, RewardElement());
    AddSheet("album", album.Rows, albumRow);

    // Here the rarity names are column headers, each holding a number, and not cell values parsed
    // through RarityNames. There is no column for NONE, so a set's counts cover COMMON to
    // LEGENDARY only.
    platform::CsvBinder<StickersSetsSheet::Counts> counts;
    counts.Column("COMMON", &StickersSetsSheet::Counts::COMMON)
        .Column("UNCOMMON", &StickersSetsSheet::Counts::UNCOMMON)
        .Column("RARE", &StickersSetsSheet::Counts::RARE)
        .Column("EPIC", &StickersSetsSheet::Counts::EPIC)
        .Column("LEGENDARY", &StickersSetsSheet::Counts::LEGENDARY);
    platform::CsvBinder<StickersSetsSheet::Row> setRow;
    setRow.Column("id", &StickersSetsSheet::Row::Id)
        .Nested("stickers", &StickersSetsSheet::Row::stickers, counts)
        .List("elements", &StickersSetsSheet::Row::elements, RewardElement());
    AddSheet("sticker_sets", sticker_sets.Rows, setRow);

    // The innermost level of a pack row. A reward's rarity is parsed by name, and its amount is a
    // min-max pair, not a single number.
    platform::CsvBinder<StickerPacksSheet::Reward> reward;
    reward.Column("rarity", &StickerPacksSheet::Reward::rarity, RarityNames())
        .Column("garanty_new", &StickerPacksSheet::Reward::garanty_new)
        .Nested("amount", &StickerPacksSheet::Reward::amount, MinMaxIntValue::Binder());
    platform::CsvBinder<StickerPacksSheet::Gacha> gacha;
    gacha.Column("weight", &StickerPacksSheet::Gacha::weight)
        .Column("pity_timer", &StickerPacksSheet::Gacha::pity_timer);
    // Pairs what an element gives (reward) with the numbers kept for its draw (gacha), as two
    // separate sub-records of one list entry.
    platform::CsvBinder<StickerPacksSheet::Element> packElement;
    packElement.Nested("reward", &StickerPacksSheet::Element::reward, reward)
        .Nested("gacha", &StickerPacksSheet::Element::gacha, gacha);
    // rolls_count is a range of the whole pack, independent of the amount range inside each
    // element's reward, so a pack with three elements carries four min-max pairs.
    platform::CsvBinder<StickerPacksSheet::Row> packRow;
    packRow.Column("id", &StickerPacksSheet::Row::Id)
        .Column("style_id", &StickerPacksSheet::Row::style_id)
        .Nested("rolls_count", &StickerPacksSheet::Row::rolls_count, MinMaxIntValue::Binder())
        .List("elements", &StickerPacksSheet::Row::elements, packElement);
    AddSheet("sticker_packs", sticker_packs.Rows, packRow);

    // A flat page: a row holds one wins target and the pack it names, with no nested records or
    // lists.
    platform::CsvBinder<PacksByWinsSheet::Row> winsRow;
    winsRow.Column("id", &PacksByWinsSheet::Row::Id)
        .Column("wins", &PacksByWinsSheet::Row::wins)
        .Column("pack_id", &PacksByWinsSheet::Row::pack_id);
    AddSheet("pack_by_wins", pack_by_wins.Rows, winsRow);

    // The price is a plain column of the safe, while its contents use the shared reward element.
    platform::CsvBinder<SafesSheet::Row> safeRow;
    safeRow.Column("id", &SafesSheet::Row::Id)
        .Column("visual_id", &SafesSheet::Row::visual_id)
        .Column("price", &SafesSheet::Row::price)
        .List("elements", &SafesSheet::Row::elements, RewardElement());
    AddSheet("safes", safes.Rows, safeRow);

    // The row's key is itself a rarity: a row with id EPIC and stars 5 binds Id to
    // EStickerRarity::EPIC, so the stars are set per rarity and not per sticker.
    platform::CsvBinder<DuplicatesSheet::Row> duplicateRow;
    duplicateRow.Column("id", &DuplicatesSheet::Row::Id, RarityNames())
        .Column("stars", &DuplicatesSheet::Row::stars);
    AddSheet("duplicates", duplicates.Rows, duplicateRow);
}

}  // namespace brevok::App::Albums
