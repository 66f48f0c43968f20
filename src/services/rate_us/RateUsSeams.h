// What rate-us needs of the game around it: the campaign's absolute level number and a way to show
// its popup. The composition adapts the battle's level provider and the menu's popup spawner.
#pragma once

#include <functional>
#include <string_view>

namespace Dravik::Ratings {

class IRateUsLevelSource {
public:
    virtual ~IRateUsLevelSource() = default;
    // The player's absolute level number (1 on a first start).
    [[nodiscard]] virtual int AbsoluteLevelNum() const = 0;
};

class IRateUsPopupPresenter {
public:
    virtual ~IRateUsPopupPresenter() = default;
    // Spawns and shows the rate-us popup with the slider at estimateOnOpen; closed(rated, rating)
    // runs once when it has hidden, or at once with (false, 0) when it cannot be made.
    virtual void ShowPopup(int estimateOnOpen, std::string_view placement, bool immediately,
                           std::function<void(bool rated, int rating)> closed) = 0;
};

}  // namespace Dravik::Ratings
