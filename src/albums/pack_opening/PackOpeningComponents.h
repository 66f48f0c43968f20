// The pack opening's components for the album screen's templates: the presentation, the reward cards
// and their factory, and the unpack stage with its pack, tap gates, deal and reveal.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::PackOpening {

void RegisterPackOpeningComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

}  // namespace brevok::App::Albums::PackOpening
