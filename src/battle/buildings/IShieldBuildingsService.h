// The buildings' shields as the leader's shield ability sees them: refill a building's ability
// shield and ask whether its shield is up. Bound by the shield mechanic; without it there is none.
#pragma once

namespace brevok::Gameplays {

class Building;

class IShieldBuildingsService {
public:
    virtual ~IShieldBuildingsService() = default;
    // Sets the building's ability shield (0 for an amount below 1), replacing what was left of it;
    // nothing while the stage has no shields or the building no shield logic.
    virtual void RefillAbilityShield(const Building& building, int amount) = 0;
    // The building's placed and ability shield add up to more than 0.
    [[nodiscard]] virtual bool HasActiveShield(const Building& building) const = 0;
};

}  // namespace brevok::Gameplays
