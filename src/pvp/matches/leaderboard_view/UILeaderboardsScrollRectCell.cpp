/*
 * Writes one leaderboard row into its text nodes and sets whether its content shows. UpdateContent
 * pushes every part of the row through the small Write methods, which skip a text that isn't set.
 * Place and score are also stored, so they can be read back without parsing the texts.
 */
#include "pvp/matches/leaderboard_view/UILeaderboardsScrollRectCell.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace brevok::Pvp::Leaderboards::UI {

void UILeaderboardsScrollRectCell::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UILeaderboardsScrollRectCell>("UILeaderboardsScrollRectCell");
    RegisterFields(registration);
}

std::string UILeaderboardsScrollRectCell::FormatScores(const std::string& format, int scores) {
    try {
        // The format comes from the template, so it is checked only when used. "{0} pts" with 1200
        // gives "1200 pts"; "{1}" has no matching argument and throws, so a warning is logged and
        // plain "1200" is returned.
        return fmt::format(fmt::runtime(format), scores);
    } catch (const fmt::format_error& error) {
        platform::Log::Warning("UILeaderboardsScrollRectCell", "FormatScores",
                               "score format '" + format + "': " + error.what());
        return std::to_string(scores);
    }
}

void UILeaderboardsScrollRectCell::UpdateContent(const PvpLeaderboardItemData& row) {
    WriteNickname(row.Nickname);
    // The data counts places from 0, so the leader's 0 is stored and shown as 1.
    WritePlace(row.Place + 1);
    WriteScores(row.TotalScores);
    ApplyPlayerLook(row.PlayerType);
}

bool UILeaderboardsScrollRectCell::IsVisible() const {
    // Reads the row's own group, not the player content group, so a player's row hidden by
    // ApplyPlayerLook can still count as visible.
    if (const platform::CanvasGroup* group = _canvasGroup.Get()) {
        return group->Alpha() > 0.0f;
    }
    return GetGameObject().ActiveInHierarchy();
}

void UILeaderboardsScrollRectCell::WriteNickname(const std::string& nickname) {
    if (platform::Text* text = _nicknameText.Get()) {
        text->SetText(nickname);
    }
}

void UILeaderboardsScrollRectCell::WritePlace(int place) {
    _place = place;
    if (platform::Text* text = _placeText.Get()) {
        text->SetText(std::to_string(place));
    }
}

void UILeaderboardsScrollRectCell::WriteScores(int scores) {
    _scores = scores;
    if (platform::Text* text = _scoresText.Get()) {
        text->SetText(FormatScores(_scoresTextFormat, scores));
    }
}

void UILeaderboardsScrollRectCell::ApplyPlayerLook(ELeaderboardPlayerType type) {
    if (platform::CanvasGroup* group = _playerCanvasGroup.Get()) {
        // The alpha is written in both cases because list rows are reused: a cell that last held
        // the player's row must show again for another player.
        const bool hidden = type == ELeaderboardPlayerType::PLAYER && !_isForPlayer;
        group->SetAlpha(hidden ? 0.0f : 1.0f);
    }
}

}  // namespace brevok::Pvp::Leaderboards::UI
