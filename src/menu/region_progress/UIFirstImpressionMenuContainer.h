// A group of first-impression elements shown together. Template field: elements (node paths).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::UIKit {

class UIFirstImpressionMenuContainer final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    // Shows every element still waiting for its first showing, in order.
    void RequestToShow();

private:
    std::vector<std::string> _elements;
};

}  // namespace brevok::UIKit
