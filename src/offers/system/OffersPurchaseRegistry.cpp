#include "offers/system/OffersPurchaseRegistry.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "offers/core/OfferDefinition.h"
#include "offers/core/OfferIdEquality.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::OfferSystem {

OffersPurchaseRegistry::OffersPurchaseRegistry(IOffersPurchaseObserver& observer,
                                               platform::ISettingsStore& store)
    : _observer(observer), _store(store) {
    Load();
}

void OffersPurchaseRegistry::Initialize() {
    _subscriptions.Add(_observer.OffersPurchased, [this](const std::vector<OfferDefinition*>& definitions) {
        OnOffersPurchased(definitions);
    });
}

void OffersPurchaseRegistry::Dispose() {
    _subscriptions.Clear();
}

bool OffersPurchaseRegistry::HasPurchase(std::string_view offerId) const {
    return std::any_of(_records.begin(), _records.end(), [&](const OfferPurchaseRecord& record) {
        return EqualsIgnoreCase(record.OfferId(), offerId);
    });
}

void OffersPurchaseRegistry::OnOffersPurchased(const std::vector<OfferDefinition*>& definitions) {
    for (const OfferDefinition* definition : definitions) {
        const bool known = std::any_of(
            _records.begin(), _records.end(),
            [&](const OfferPurchaseRecord& record) { return record.OfferId() == definition->Id(); });
        if (!known) {
            OfferPurchaseRecord record;
            record.Setup(definition->Id());
            _records.push_back(std::move(record));
        }
    }
    Save();
}

void OffersPurchaseRegistry::Load() {
    const std::string saved = _store.GetString(PrefsKey);
    if (saved.empty()) {
        return;
    }
    try {
        const nlohmann::json record = platform::Json::Read(saved);
        if (record.is_discarded()) {
            throw std::runtime_error("the saved text is not JSON");
        }
        for (const nlohmann::json& item : record.at("Items")) {
            OfferPurchaseRecord purchase;
            purchase.Setup(item.at("_offerId").get<std::string>());
            _records.push_back(std::move(purchase));
        }
    } catch (const std::exception& error) {
        _records.clear();
        platform::Log::Error("OffersPurchaseRegistry", "Load",
                             std::string(PrefsKey) + " is unreadable, starting empty: " + error.what());
    }
}

void OffersPurchaseRegistry::Save() {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const OfferPurchaseRecord& record : _records) {
        items.push_back({{"_offerId", record.OfferId()}});
    }
    _store.SetString(PrefsKey, nlohmann::ordered_json{{"Items", items}}.dump());
}

}  // namespace brevok::OfferSystem
