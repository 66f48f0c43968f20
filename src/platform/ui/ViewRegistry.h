// ViewRegistry: every awake view by category and name, in the order they
// registered. Several views may share an address (a scene loaded twice);
// Find returns the first. Views add and remove themselves; pointers are
// valid until the view is destroyed (ViewRemoved tells). Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class ViewRegistry {
public:
    ViewRegistry() = default;
    ViewRegistry(const ViewRegistry&) = delete;
    ViewRegistry& operator=(const ViewRegistry&) = delete;

    void Add(View& view);
    void Remove(View& view);

    // The first view at that address, or null.
    [[nodiscard]] View* Find(std::string_view category, std::string_view name) const;
    [[nodiscard]] std::vector<View*> FindAll(std::string_view category, std::string_view name) const;
    [[nodiscard]] int Count(std::string_view category, std::string_view name) const;
    [[nodiscard]] const std::vector<View*>& All() const { return _views; }

    // Shows (hides) every view at that address; false when there is none.
    bool Show(std::string_view category, std::string_view name, bool instant = false);
    bool Hide(std::string_view category, std::string_view name, bool instant = false);

    Event<View&> ViewAdded;
    Event<View&> ViewRemoved;

private:
    std::vector<View*> _views;
};

}  // namespace platform
