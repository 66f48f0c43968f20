// A reference to a localized text: the term the views translate.
#pragma once

#include <string>

namespace Dravik::Quests {

struct LocalizedStringReference {
    std::string Term;
};

}  // namespace Dravik::Quests
