// Registers every UI component under its template name, with its fields, so
// views and popups can be written as templates (docs/formats/ui-templates.md),
// and marks the ones that take Construct (Canvas, FlowController) as
// injectable. Call once at set-up, before instantiating UI templates.
#pragma once

namespace platform {

class ComponentRegistry;
namespace di {
class ComponentInjectors;
}

void RegisterUiComponents(ComponentRegistry& registry, di::ComponentInjectors& injectors);

}  // namespace platform
