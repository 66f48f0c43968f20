// UTF-8 to code points and back, for the GDPR texts that are reordered by letter. Invalid UTF-8
// becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Kelvo::UnicodeText {

[[nodiscard]] std::u32string ToUtf32(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::u32string_view text);

}  // namespace Kelvo::UnicodeText
