// The skin upgrade price tables: per costs id, the fragments and currency price by level. Loaded
// from assets/configs/skin_upgrades.json ({"upgrades": [{"id", "prices": [{"level", "fragments",
// "cost"}]}]}); a costs id without a table prices every upgrade at 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/di/Inject.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Skins {

struct PriceData {
    int Level = 0;
    int Fragments = 0;
    int Cost = 0;
};

struct SkinUpgradePricesData {
    std::vector<PriceData> Prices;
    // The first entry when there is one entry or the level is below the second's; otherwise the last
    // entry whose level is not above the given one; all zero for no entries.
    [[nodiscard]] PriceData GetPriceData(int level) const;
    [[nodiscard]] int GetSoftPrice(int level) const { return GetPriceData(level).Cost; }
    [[nodiscard]] int GetFragmentsPrice(int level) const { return GetPriceData(level).Fragments; }
};

struct SkinUpgradeData {
    std::string Id;
    SkinUpgradePricesData PricesData;
};

class SkinUpgradeConfig {
public:
    [[nodiscard]] static SkinUpgradeConfig Load(const nlohmann::ordered_json& json, std::string_view source);

    void SetBalance(std::vector<SkinUpgradeData> data) { _upgradesData = std::move(data); }
    [[nodiscard]] const std::vector<SkinUpgradeData>& UpgradesData() const { return _upgradesData; }
    [[nodiscard]] int GetUpgradeSoftPrice(std::string_view costsId, int level) const;
    [[nodiscard]] int GetUpgradeFragmentsPrice(std::string_view costsId, int level) const;

private:
    [[nodiscard]] const SkinUpgradeData* Find(std::string_view costsId) const;

    std::vector<SkinUpgradeData> _upgradesData;
};

// Prices looked up with a skin's costs id.
class SkinUpgradeConfigWrapper final {
public:
    explicit SkinUpgradeConfigWrapper(SkinUpgradeConfig& config) : _config(config) {}
    using Inject = platform::di::Inject<SkinUpgradeConfig&>;
    [[nodiscard]] int GetFragmentsPrice(const BrevokSkin& skin, int level) const {
        return _config.GetUpgradeFragmentsPrice(skin.CostsId(), level);
    }
    [[nodiscard]] int GetSoftPrice(const BrevokSkin& skin, int level) const {
        return _config.GetUpgradeSoftPrice(skin.CostsId(), level);
    }

private:
    SkinUpgradeConfig& _config;
};

}  // namespace brevok::Skins
