// The GDPR window's Hindi company block, shown in place of the description: the company name in
// the short block for names under 12 characters, in the long block otherwise. Works on the named
// parts short_block, short_block/name, long_block, long_block/name under its node.
#pragma once

#include <string_view>

#include "platform/scene/GameObject.h"

namespace Kelvo {

class HindiBlockController {
public:
    static constexpr std::size_t LongNameCharacters = 12;

    explicit HindiBlockController(platform::GameObject& block) : _block(block) {}

    // Shows the block with the company name (counted in characters, not bytes).
    void Setup(std::string_view companyName);
    [[nodiscard]] bool UsesLongBlock() const { return _long; }

private:
    platform::GameObject& _block;
    bool _long = false;
};

}  // namespace Kelvo
