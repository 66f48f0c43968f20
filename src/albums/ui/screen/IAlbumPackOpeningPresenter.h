// What the album screen asks of the pack-opening presentation that sits on top of it: open the
// head pack of the queue and animate what came out into the screen's widgets, and hide at once.
// The screen finds it as a component of a node of its template.
#pragma once

#include <string>

#include "albums/core/data/AlbumRuntimeData.h"
#include "platform/async/Task.h"

namespace brevok::App::Albums::UI {

class UIAlbumProgressWidget;
class UIAlbumSetsCollectionWidget;
class UIOpenStarsStoreWidget;

class IAlbumPackOpeningPresenter {
public:
    virtual ~IAlbumPackOpeningPresenter() = default;

    // Opens the head pack into runtimeData (the caller's copy of the current album) with the
    // placement and ends when the presentation has; errors reach the caller after the
    // presentation has cleaned up. The widgets must outlive the task.
    virtual platform::Task<void> OpenNextPackFlowAsync(AlbumRuntimeData runtimeData,
                                                       UIAlbumSetsCollectionWidget& setsCollectionWidget,
                                                       UIAlbumProgressWidget& albumProgressWidget,
                                                       UIOpenStarsStoreWidget& openStarsStoreWidget,
                                                       std::string placement) = 0;
    // Hides the whole presentation at once.
    virtual void InstantHide() = 0;
};

}  // namespace brevok::App::Albums::UI
