#include "offers/system/OffersSettingsStore.h"

namespace brevok::OfferSystem {

void OffersSettingsStore::Save() {
    if (!IsHeld()) {
        _store.Save();
    }
}

void OffersSettingsStore::Flush() {
    if (!IsHeld()) {
        _store.Flush();
    }
}

}  // namespace brevok::OfferSystem
