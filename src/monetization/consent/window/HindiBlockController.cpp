/*
 * Measures the company name, then switches the two sibling blocks to opposite states and writes
 * the name only into the visible one.
 */
#include "monetization/consent/window/HindiBlockController.h"

#include <string>

#include "platform/core/Utf8.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"

namespace Kelvo {

void HindiBlockController::Setup(std::string_view companyName) {
    // Stored first because both switches and the name's path read it: 11 characters give the short
    // block, 12 the long one.
    _long = platform::utf8::CountCharacters(companyName) >= LongNameCharacters;
    _block.SetActive(true);
    if (platform::GameObject* shortBlock = _block.Find("short_block")) {
        shortBlock->SetActive(!_long);
    }
    if (platform::GameObject* longBlock = _block.Find("long_block")) {
        longBlock->SetActive(_long);
    }
    if (auto* name =
            platform::FindPart<platform::Text>(_block, _long ? "long_block/name" : "short_block/name")) {
        name->SetText(std::string(companyName));
    }
}

}  // namespace Kelvo
