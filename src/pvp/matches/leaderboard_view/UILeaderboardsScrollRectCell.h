// One row of the leaderboard: the nickname as plain text, the place (0-based place + 1, plain
// digits) and the score written through scoresTextFormat ("{0}" is the total score). The player's
// own row in the list hides its content (playerCanvasGroup alpha 0) under the pinned copy; every
// other row, and the pinned copy itself (isForPlayer), shows it. Template fields: paths
// canvasGroup, nicknameText, placeText, scoresText, playerCanvasGroup; scoresTextFormat; isForPlayer.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "pvp/matches/leaderboard/PvpLeaderboardItemData.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class Text;
}  // namespace platform

namespace brevok::Pvp::Leaderboards::UI {

class UILeaderboardsScrollRectCell : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Shows row at once.
    void UpdateContent(const PvpLeaderboardItemData& row);
    // The place (1-based, as shown) and score shown now.
    [[nodiscard]] int Place() const { return _place; }
    [[nodiscard]] int Scores() const { return _scores; }
    // The canvas group's alpha when there is one, else whether the row is active.
    [[nodiscard]] bool IsVisible() const;
    [[nodiscard]] bool IsForPlayer() const { return _isForPlayer; }

    // The score as the row writes it; a format that does not take one number writes the number alone.
    [[nodiscard]] static std::string FormatScores(const std::string& format, int scores);

protected:
    template <class T>
    static void RegisterFields(T& registration);

    void WriteNickname(const std::string& nickname);
    void WritePlace(int place);
    void WriteScores(int scores);
    // The content's alpha for a row of this kind.
    void ApplyPlayerLook(ELeaderboardPlayerType type);

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Text> _nicknameText;
    platform::Ref<platform::Text> _placeText;
    platform::Ref<platform::Text> _scoresText;
    std::string _scoresTextFormat = "{0}";
    platform::Ref<platform::CanvasGroup> _playerCanvasGroup;
    bool _isForPlayer = false;
    int _place = 0;
    int _scores = 0;
};

template <class T>
void UILeaderboardsScrollRectCell::RegisterFields(T& registration) {
    registration.Field("canvasGroup", &UILeaderboardsScrollRectCell::_canvasGroup)
        .Field("nicknameText", &UILeaderboardsScrollRectCell::_nicknameText)
        .Field("placeText", &UILeaderboardsScrollRectCell::_placeText)
        .Field("scoresText", &UILeaderboardsScrollRectCell::_scoresText)
        .Field("scoresTextFormat", &UILeaderboardsScrollRectCell::_scoresTextFormat)
        .Field("playerCanvasGroup", &UILeaderboardsScrollRectCell::_playerCanvasGroup)
        .Field("isForPlayer", &UILeaderboardsScrollRectCell::_isForPlayer);
}

}  // namespace brevok::Pvp::Leaderboards::UI
