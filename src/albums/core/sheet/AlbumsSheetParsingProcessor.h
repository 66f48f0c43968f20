// Turns the albums sheet into the balance containers: each of the six pages, when it has rows,
// replaces its container's list as a whole in row order; a page without rows is logged and its
// container keeps the list it had (the asset's). Refused as well, with an error, so the container
// keeps its list: a "pack_by_wins" page whose ids are not exactly 0 to rows - 1 or that has a row of
// fewer than 1 win, and a "duplicates" page none of whose rows names a rarity. Reward cells the
// converter cannot give are logged and left out. Always reports success.
#pragma once

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/sheet/AlbumsSheetContainer.h"
#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class BaseAlbumsSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<AlbumsSheetContainer> {
public:
    platform::Task<bool> TryProcess(AlbumsSheetContainer& container) override;
    // The processing itself, without the task: the six pages in order.
    void Process(const AlbumsSheetContainer& container);

    void ParseAlbums(const AlbumsSheet& sheet);
    void ParseStickersSets(const StickersSetsSheet& sheet);
    void ParseStickersPacks(const StickerPacksSheet& sheet);
    void ParsePacksByWins(const PacksByWinsSheet& sheet);
    void ParseSafes(const SafesSheet& sheet);
    void ParseDuplicates(const DuplicatesSheet& sheet);

protected:
    [[nodiscard]] virtual AlbumConfigsContainer& GetAlbumConfigsContainer() = 0;
};

class AlbumsCsvSheetParsingProcessor final : public BaseAlbumsSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<AlbumConfigsContainer&>;
    explicit AlbumsCsvSheetParsingProcessor(AlbumConfigsContainer& container) : _container(container) {}

protected:
    AlbumConfigsContainer& GetAlbumConfigsContainer() override { return _container; }

private:
    AlbumConfigsContainer& _container;
};

class AlbumsCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<AlbumsSheetContainer, AlbumsCsvSheetParsingProcessor> {
public:
    explicit AlbumsCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("AlbumsCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::App::Albums
