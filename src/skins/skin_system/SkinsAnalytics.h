// The skin collection's analytics: unlocks, upgrades, fragments received and spent, previews and
// the cards balance (SkinsAnalytics), and inventory actions (SkinsInventoryAnalytics).
#pragma once

#include <string>
#include <string_view>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "platform/di/Inject.h"
#include "skins/skin_system/Skin.h"

namespace Dravik::Analytics {
// Declared without their headers because this header only holds references to them; the source
// file includes the full definitions it needs for the calls.
class Analytic;
class CollectorAnalytics;
}  // namespace Dravik::Analytics

namespace brevok::Skins {

// Keeps three references and no other state, so the services must outlive it. Each Track call
// reports at once and does not check for repeats: calling twice reports twice.
class SkinsAnalytics final {
public:
    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&, Dravik::Analytics::CollectorAnalytics&,
                                        Quenby::Currencies::CurrenciesAnalyticsBridge&>;
    SkinsAnalytics(Dravik::Analytics::Analytic& analytic, Dravik::Analytics::CollectorAnalytics& collector,
                   Quenby::Currencies::CurrenciesAnalyticsBridge& currencies)
        : _analytic(analytic), _collector(collector), _currencies(currencies) {}

    // "skin_unlock" (mask 12), then item_receive "<type>/<id>" of type "skin".
    void TrackSkinUnlock(const Quenby::SkinSystem::Skin& skin, std::string_view costType, int cost,
                         std::string_view placement, int amount);
    // "item_progression" (mask 44) of type "skin_upgrade", then its item_receive.
    void TrackSkinUpgradeEvent(const Quenby::SkinSystem::Skin& skin, int level, std::string_view costType,
                               int cost, std::string_view placement);
    // The amount is what was received and the balance is passed beside it; neither is worked out
    // from the other, so the caller must supply a matching pair. The cost is what was given in
    // resourceType for the fragments.
    void TrackSkinFragmentsReceive(const Quenby::SkinSystem::Skin& skin, int amount, int balance,
                                   std::string_view resourceType, int cost, std::string_view placement);
    // Takes the amount as a separate argument from the balance and passes it with its sign
    // unchanged. Unlike the receive call it has no cost parameter.
    void TrackSkinFragmentsSpend(const Quenby::SkinSystem::Skin& skin, int amount, int balance,
                                 std::string_view resourceType, std::string_view placement);
    // Goes to the collector alone, with the skin's IdPretty as the item id.
    void TrackSkinPreview(const Quenby::SkinSystem::Skin& skin, std::string_view placement);
    // "cards_currency" (mask 12).
    void TrackCardsCurrency(std::string_view armoryId, std::string_view armoryBalance);

    // "skin/" + the lower-case type name.
    [[nodiscard]] static std::string ResourceId(const Quenby::SkinSystem::Skin& skin);

private:
    Dravik::Analytics::Analytic& _analytic;
    Dravik::Analytics::CollectorAnalytics& _collector;
    Quenby::Currencies::CurrenciesAnalyticsBridge& _currencies;
};

// Separate from SkinsAnalytics and needs just the general tracker, so inventory code can report
// without the collector or the currencies bridge.
class SkinsInventoryAnalytics final {
public:
    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&>;
    explicit SkinsInventoryAnalytics(Dravik::Analytics::Analytic& analytic) : _analytic(analytic) {}

    // "armory_action" (mask 12).
    void TrackArmoryAction(std::string_view action, const Quenby::SkinSystem::Skin& skin, int armoryLevel,
                           int cardsUsed);
    // Reports the action "upgrade" with the level and card count exactly as given.
    void TrackArmoryUpgrade(const Quenby::SkinSystem::Skin& skin, int level, int cardsUsed) {
        TrackArmoryAction("upgrade", skin, level, cardsUsed);
    }
    // Taking a skin has no card count to report, so -1 is sent in its place, which keeps it
    // distinct from an upgrade that used 0 cards.
    void TrackArmoryTake(const Quenby::SkinSystem::Skin& skin, int level) {
        TrackArmoryAction("take", skin, level, -1);
    }

private:
    Dravik::Analytics::Analytic& _analytic;
};

}  // namespace brevok::Skins
