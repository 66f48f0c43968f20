/*
 * Maps store payouts to game rewards, first by payout type and then by subtype. TryConvert builds
 * each reward in a local, lets the game confirm through CanBuild that it knows the id, and only
 * then hands it out. Convert runs it over a product's payouts and keeps going after a failure, so
 * one bad entry does not cost the player the others.
 */
#include "monetization/purchases/game/IAPProductPayoutsConverter.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace brevok::IAPs {
namespace {

using Quenby::Purchases::EProductPayoutType;
using Quenby::Purchases::ProductPayoutData;

// Accepts whole numbers that fit an int: 250.0 gives 250, while 0, -5 and 2.5 fail.
bool TryGetAmount(double quantity, int& amount, std::string& error) {
    // Written as a negated comparison so that NaN is rejected too. The upper bound has to be
    // checked before the cast, since converting an out-of-range double to int is undefined
    // behaviour.
    if (!(quantity > 0.0) || quantity > 2147483647.0 || std::floor(quantity) != quantity) {
        error = fmt::format("IAP repeatable payout quantity '{}' must be a positive integer.", quantity);
        return false;
    }
    amount = static_cast<int>(quantity);
    return true;
}

const char* PayoutTypeName(EProductPayoutType type) {
    switch (type) {
        case EProductPayoutType::Other:
            return "Other";
        case EProductPayoutType::Currency:
            return "Currency";
        case EProductPayoutType::Item:
            return "Item";
        case EProductPayoutType::Resource:
            return "Resource";
    }
    // Reached only by a value outside the enum, for example one cast from a number.
    return "Other";
}

}  // namespace

bool IAPProductPayoutsConverter::TryConvert(const ProductPayoutData& payout, IapReward& reward,
                                            std::string& error) const {
    IapReward built;
    switch (payout.Type) {
        case EProductPayoutType::Currency: {
            if (!TryGetAmount(payout.Quantity, built.Amount, error)) {
                return false;
            }
            built.Kind = EIapRewardKind::Currency;
            built.Id = payout.SubType;
            // CanBuild sees the finished reward, so kind, id and amount must all be set before it
            // is asked.
            if (!_game.CanBuild(built)) {
                error = "Failed to parse currency reward '" + payout.SubType + "'.";
                return false;
            }
            break;
        }
        case EProductPayoutType::Item: {
            // Item payouts ignore the quantity: a skin counts as one even if the payout says 5,
            // and no-ads carries the amount 0 because it is a flag.
            if (payout.SubType == NoAdsSubtype) {
                built = {EIapRewardKind::NoAds, std::string(NoAdsSubtype), 0};
            } else if (payout.SubType == SkinSubtype) {
                built = {EIapRewardKind::Skin, payout.Data, 1};
            }
            // An unknown subtype leaves the id empty, as does a skin without data, so this one
            // test covers both. No-ads uses its own subtype as the id and therefore passes the
            // first half.
            if (built.Id.empty() || !_game.CanBuild(built)) {
                error = "Can't convert item payout subtype '" + payout.SubType + "'.";
                return false;
            }
            break;
        }
        case EProductPayoutType::Resource: {
            if (!TryGetAmount(payout.Quantity, built.Amount, error)) {
                return false;
            }
            // Names the reward kind for the error text below; each branch that goes on sets it,
            // and the last one returns.
            const char* what = nullptr;
            if (payout.SubType == SkinsBoosterSubtype) {
                built.Kind = EIapRewardKind::SkinsBooster;
                what = "skins booster";
            } else if (payout.SubType == ConsumableSubtype) {
                built.Kind = EIapRewardKind::Consumable;
                what = "consumable";
            } else if (payout.SubType == StickersPackSubtype) {
                built.Kind = EIapRewardKind::StickersPack;
                what = "sticker pack";
            } else if (payout.SubType == SkinFragmentsSubtype) {
                built.Kind = EIapRewardKind::SkinFragments;
                what = "skin fragments";
            } else {
                error = "Unsupported IAP resource payout subtype '" + payout.SubType + "'.";
                return false;
            }
            built.Id = payout.Data;
            if (!_game.CanBuild(built)) {
                error = fmt::format("Failed to parse {} reward '{}'.", what, payout.Data);
                return false;
            }
            break;
        }
        default:
            error = fmt::format("Unsupported IAP payout type '{}'.", PayoutTypeName(payout.Type));
            return false;
    }
    // The only write to the output, so a failure on the way leaves the caller's reward as it was.
    reward = std::move(built);
    return true;
}

std::vector<IapReward> IAPProductPayoutsConverter::Convert(
    const Quenby::Purchases::ProductPayoutsData& payouts, std::string_view productId) const {
    std::vector<IapReward> rewards;
    for (const ProductPayoutData& payout : payouts.Payouts) {
        IapReward reward;
        std::string error;
        if (TryConvert(payout, reward, error)) {
            rewards.push_back(std::move(reward));
            continue;
        }
        platform::Log::Error(
            "IAPProductPayoutsConverter", "Convert",
            fmt::format("Failed to convert payout for productId='{}'. Type='{}', SubType='{}', "
                        "Quantity='{}', Data='{}'. Reason: {}",
                        productId, PayoutTypeName(payout.Type), payout.SubType, payout.Quantity, payout.Data,
                        error));
    }
    return rewards;
}

}  // namespace brevok::IAPs
