// Which booster each game placement gives (a PvP win, a PvP league reward). Loaded from
// assets/configs/booster_placements.json ({"placements": [{"placement": member name,
// "booster_id"}]}); the boosters sheet's "placements" page replaces the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/CsvBindReport.h"

namespace brevok::Boosters {

enum class EBoosterPlacement { NONE = 0, PVP_LEVEL_WIN = 100, PVP_LEAGUE_COLLECT = 110 };

class BoosterPlacementExtensions {
public:
    [[nodiscard]] static const platform::CsvEnumNames<EBoosterPlacement>& Names();
    // The member name; a value that is no member is written as its number.
    [[nodiscard]] static std::string MemberName(EBoosterPlacement placement);
    [[nodiscard]] static bool TryParse(std::string_view name, EBoosterPlacement& placement);
};

class BoosterPlacementData {
public:
    BoosterPlacementData() = default;
    BoosterPlacementData(EBoosterPlacement placement, std::string boosterId)
        : _boosterPlacement(placement), _boosterId(std::move(boosterId)) {}

    [[nodiscard]] EBoosterPlacement BoosterPlacement() const { return _boosterPlacement; }
    [[nodiscard]] const std::string& BoosterId() const { return _boosterId; }
    // A placement other than NONE with a booster id.
    [[nodiscard]] bool IsValid() const {
        return _boosterPlacement != EBoosterPlacement::NONE && !_boosterId.empty();
    }

private:
    EBoosterPlacement _boosterPlacement = EBoosterPlacement::NONE;
    std::string _boosterId;
};

class BoosterPlacementsConfig {
public:
    BoosterPlacementsConfig() = default;
    explicit BoosterPlacementsConfig(std::vector<BoosterPlacementData> placements)
        : _placementsData(std::move(placements)) {}

    [[nodiscard]] static BoosterPlacementsConfig Load(const nlohmann::ordered_json& json,
                                                      std::string_view source);

    [[nodiscard]] const std::vector<BoosterPlacementData>& PlacementsData() const { return _placementsData; }
    void SetBalance(std::vector<BoosterPlacementData> placements) { _placementsData = std::move(placements); }
    // The first entry of the placement; false when there is none or its booster id is empty (NONE
    // never succeeds).
    bool TryGetBoosterConfig(EBoosterPlacement placement, std::string& boosterId) const;

private:
    std::vector<BoosterPlacementData> _placementsData;
};

}  // namespace brevok::Boosters
