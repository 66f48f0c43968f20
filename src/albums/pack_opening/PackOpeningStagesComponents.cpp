#include "albums/pack_opening/PackOpeningStagesComponents.h"

namespace brevok::App::Albums::PackOpening {

void RegisterPackOpeningStagesComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    (void)registry;
    (void)injectors;
}

}  // namespace brevok::App::Albums::PackOpening
