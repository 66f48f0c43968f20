/*
 * Keeps a plain list of views that add and remove themselves, and answers lookups by scanning it
 * in order. Show and Hide first collect the matches and then call them, since handlers run by a
 * view can change the list meanwhile. The list does not own the views.
 */
#include "platform/ui/ViewRegistry.h"

#include <algorithm>

#include "platform/scene/Ref.h"

#include "platform/ui/View.h"

namespace platform {

void ViewRegistry::Add(View& view) {
    // A repeated add is ignored, so a view is listed once and ViewAdded is not raised again.
    if (std::find(_views.begin(), _views.end(), &view) != _views.end()) {
        return;
    }
    _views.push_back(&view);
    ViewAdded.Invoke(view);
}

void ViewRegistry::Remove(View& view) {
    auto found = std::find(_views.begin(), _views.end(), &view);
    if (found == _views.end()) {
        return;
    }
    // Erased before the event, so a ViewRemoved handler that searches the registry no longer finds
    // this view.
    _views.erase(found);
    ViewRemoved.Invoke(view);
}

View* ViewRegistry::Find(std::string_view category, std::string_view name) const {
    for (View* view : _views) {
        if (view->Category() == category && view->Name() == name) {
            return view;
        }
    }
    return nullptr;
}

std::vector<View*> ViewRegistry::FindAll(std::string_view category, std::string_view name) const {
    std::vector<View*> found;
    for (View* view : _views) {
        if (view->Category() == category && view->Name() == name) {
            found.push_back(view);
        }
    }
    return found;
}

// Counts by building the full match list, so each call allocates when there are matches.
int ViewRegistry::Count(std::string_view category, std::string_view name) const {
    return static_cast<int>(FindAll(category, name).size());
}

bool ViewRegistry::Show(std::string_view category, std::string_view name, bool instant) {
    // Held weakly: a handler of one view's show may destroy another.
    std::vector<Ref<View>> views;
    for (View* view : FindAll(category, name)) {
        views.emplace_back(*view);
    }
    for (const Ref<View>& view : views) {
        if (View* alive = view.Get()) {
            alive->Show(instant);
        }
    }
    // Tells whether the address had views at the start, even if they were already visible or were
    // destroyed along the way.
    return !views.empty();
}

bool ViewRegistry::Hide(std::string_view category, std::string_view name, bool instant) {
    // Held weakly: a handler of one view's hide may destroy another.
    std::vector<Ref<View>> views;
    for (View* view : FindAll(category, name)) {
        views.emplace_back(*view);
    }
    for (const Ref<View>& view : views) {
        if (View* alive = view.Get()) {
            alive->Hide(instant);
        }
    }
    return !views.empty();
}

}  // namespace platform
