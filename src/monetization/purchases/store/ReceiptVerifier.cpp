/*
 * Recomputes the receipt's HMAC and compares it with the decoded signature; each step that cannot
 * be completed counts as a mismatch.
 */
#include "monetization/purchases/store/ReceiptVerifier.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

#include "platform/store/Base64.h"

namespace Quenby::Purchases::Wrappers {

bool ReceiptVerifier::IsValid(std::string_view key, std::string_view receipt, std::string_view signature) {
    if (key.empty() || receipt.empty() || signature.empty()) {
        return false;
    }
    std::string expected;
    if (!platform::Base64::TryDecode(signature, expected)) {
        return false;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size(), digest, &length) == nullptr) {
        return false;
    }
    // The sizes are compared first because CRYPTO_memcmp reads length bytes from both buffers: a
    // signature decoding to 20 bytes is refused against the 32-byte SHA-256 digest without being
    // read past its end.
    return expected.size() == length && CRYPTO_memcmp(expected.data(), digest, length) == 0;
}

}  // namespace Quenby::Purchases::Wrappers
