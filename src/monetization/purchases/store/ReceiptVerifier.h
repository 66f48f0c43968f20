// Checks a store receipt against its signature: base64 of HMAC-SHA256 of the receipt text under
// the key held in the settings store, compared in constant time. Holds no secret itself.
#pragma once

#include <string_view>

namespace Quenby::Purchases::Wrappers {

class ReceiptVerifier {
public:
    // False for an empty key, receipt or signature, or a signature that does not match.
    [[nodiscard]] static bool IsValid(std::string_view key, std::string_view receipt,
                                      std::string_view signature);
};

}  // namespace Quenby::Purchases::Wrappers
