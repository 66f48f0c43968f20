/*
 * Turns the soak's player names into new player objects. A player added to the factory must be
 * added to the name list too, since nothing ties the two together.
 */
#include "composition/harness/HarnessPlayer.h"

#include "composition/harness/CarelessPlayer.h"
#include "composition/harness/IdlePlayer.h"
#include "composition/harness/SensiblePlayer.h"

namespace project::harness {

std::unique_ptr<HarnessPlayer> MakeHarnessPlayer(std::string_view name) {
    if (name == "sensible") {
        return std::make_unique<SensiblePlayer>();
    }
    if (name == "careless") {
        return std::make_unique<CarelessPlayer>();
    }
    if (name == "idle") {
        return std::make_unique<IdlePlayer>();
    }
    // Null is the only sign of an unknown name.
    return nullptr;
}

std::vector<std::string> HarnessPlayerNames() {
    return {"sensible", "careless", "idle"};
}

}  // namespace project::harness
