// Copies the skins sheet into the skins (balance values and role stats), the skin upgrade price
// tables and, kept for the battle skills and leader abilities, each skin's skill and ability rows.
// A configs row naming no skin is skipped (warned); an empty costs page keeps the price tables.
// Always reports success.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"
#include "skins/sheet/SkinsSheetContainer.h"

namespace Quenby::SkinSystem {
class SkinsConfigsCollection;
}

namespace brevok::Skins {

class SkinUpgradeConfig;

// Per skin id, the skills and the ability (leaders only) rows its configs row lists, in list order.
class SkinsSkillsSheetData {
public:
    struct SkinEntries {
        std::vector<SkinsSheetContainer::SkillsRow> Skills;
        std::vector<SkinsSheetContainer::AbilitiesRow> Ability;  // at most one
    };
    void SetBalance(std::map<std::string, SkinEntries, std::less<>> entries) {
        _entries = std::move(entries);
    }
    // Null when the sheet gave the skin none.
    [[nodiscard]] const SkinEntries* Find(std::string_view skinId) const {
        auto it = _entries.find(skinId);
        return it == _entries.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, SkinEntries, std::less<>> _entries;
};

class BaseSkinsSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<SkinsSheetContainer> {
public:
    platform::Task<bool> TryProcess(SkinsSheetContainer& container) override;

protected:
    [[nodiscard]] virtual SkinUpgradeConfig& GetSkinUpgradeConfig() = 0;
    [[nodiscard]] virtual BrevokSkin* GetSkinById(std::string_view id) = 0;
    [[nodiscard]] virtual SkinsSkillsSheetData& GetSkillsData() = 0;

private:
    void ParseSkinConfigs(const SkinsSheetContainer& container);
    void ParseSkinsCosts(const SkinsSheetContainer& container);
};

class SkinsCsvSheetParsingProcessor final : public BaseSkinsSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinsConfigsCollection&, SkinUpgradeConfig&,
                                        SkinsSkillsSheetData&>;
    SkinsCsvSheetParsingProcessor(Quenby::SkinSystem::SkinsConfigsCollection& collection,
                                  SkinUpgradeConfig& prices, SkinsSkillsSheetData& skills)
        : _collection(collection), _prices(prices), _skills(skills) {}

protected:
    SkinUpgradeConfig& GetSkinUpgradeConfig() override { return _prices; }
    BrevokSkin* GetSkinById(std::string_view id) override;
    SkinsSkillsSheetData& GetSkillsData() override { return _skills; }

private:
    Quenby::SkinSystem::SkinsConfigsCollection& _collection;
    SkinUpgradeConfig& _prices;
    SkinsSkillsSheetData& _skills;
};

class SkinsCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<SkinsSheetContainer, SkinsCsvSheetParsingProcessor> {
public:
    explicit SkinsCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("SkinsCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::Skins
