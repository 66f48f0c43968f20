#include "albums/pack_opening/PackOpeningComponents.h"

namespace brevok::App::Albums::PackOpening {

void RegisterPackOpeningComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    (void)registry;
    (void)injectors;
}

}  // namespace brevok::App::Albums::PackOpening
