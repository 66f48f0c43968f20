// The pack opening's later stages for the album screen's templates: the new stickers' line-up and
// flight into their sets, and the duplicates turning into star badges.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::PackOpening {

void RegisterPackOpeningStagesComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

}  // namespace brevok::App::Albums::PackOpening
