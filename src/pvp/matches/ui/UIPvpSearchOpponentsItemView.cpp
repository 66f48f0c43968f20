/*
 * Copies one opponent or player record into the widgets of a card. UpdateContent does all the work
 * and can be called again on the same card, which matters because the search screen takes its
 * opponent cards from a pool.
 */
#include "pvp/matches/ui/UIPvpSearchOpponentsItemView.h"

#include <fmt/format.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::Pvp::UI {

void UIPvpSearchOpponentsItemView::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIPvpSearchOpponentsItemView>("UIPvpSearchOpponentsItemView")
        .Field("nicknameText", &UIPvpSearchOpponentsItemView::_nicknameText)
        .Field("avatarIconImage", &UIPvpSearchOpponentsItemView::_avatarIconImage)
        .Field("leagueIconImage", &UIPvpSearchOpponentsItemView::_leagueIconImage)
        .Field("scoresText", &UIPvpSearchOpponentsItemView::_scoresText)
        .Field("playerCanvasGroup", &UIPvpSearchOpponentsItemView::_playerCanvasGroup)
        .Field("startPopulationText", &UIPvpSearchOpponentsItemView::_startPopulationText)
        .Field("spawnRatePopulationText", &UIPvpSearchOpponentsItemView::_spawnRatePopulationText)
        .Field("playerNicknameColor", &UIPvpSearchOpponentsItemView::_playerNicknameColor)
        .Field("othersNicknameColor", &UIPvpSearchOpponentsItemView::_othersNicknameColor);
}

// Rounds to two decimals and keeps trailing zeros: 0.5 becomes "0.50" and 1.236 becomes "1.24".
std::string UIPvpSearchOpponentsItemView::FormatStat(float value) {
    return fmt::format("{:.2f}", value);
}

// Each part is optional and skipped when its ref is empty. Colour and alpha are set for both kinds
// of player, not just for the local one, so a reused card keeps neither from its previous record.
void UIPvpSearchOpponentsItemView::UpdateContent(const PvpSearchOpponentsItemData& card) {
    const bool isPlayer = card.PlayerType == EPvpSearchOpponentsPlayerType::PLAYER;
    if (platform::Text* text = _nicknameText.Get()) {
        text->SetText(card.Nickname);
        text->SetColor(isPlayer ? _playerNicknameColor : _othersNicknameColor);
    }
    if (platform::Text* text = _scoresText.Get()) {
        text->SetText(std::to_string(card.TotalScores));
    }
    if (platform::CanvasGroup* group = _playerCanvasGroup.Get()) {
        group->SetAlpha(isPlayer ? 1.0f : 0.0f);
    }
    if (platform::Image* image = _avatarIconImage.Get()) {
        image->SetColor(card.AvatarColor);
    }
    // An empty sprite name means no change: the image keeps the sprite it already has.
    if (platform::Image* image = _leagueIconImage.Get(); image != nullptr && !card.LeagueIconSprite.empty()) {
        image->SetSpriteName(card.LeagueIconSprite);
    }
    if (platform::Text* text = _startPopulationText.Get()) {
        text->SetText(FormatStat(card.StartPopular));
    }
    if (platform::Text* text = _spawnRatePopulationText.Get()) {
        text->SetText(FormatStat(card.SpawnRatePopular));
    }
}

}  // namespace brevok::Pvp::UI
