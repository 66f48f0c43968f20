// One card of the search screen: the nickname (the player's colour or the others'), the score, the
// avatar's colour, the league icon, the two stats in fixed-point notation, and the player's frame
// (canvas group alpha 1 for the player, else 0). Fields are paths of its parts: nicknameText,
// avatarIconImage, leagueIconImage, scoresText, playerCanvasGroup, startPopulationText,
// spawnRatePopulationText; colours playerNicknameColor, othersNicknameColor. The nickname's text node
// has rich text off: a nickname is drawn as plain text.
#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "pvp/matches/search/PvpSearchOpponentsController.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace brevok::Pvp::UI {

class UIPvpSearchOpponentsItemView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void UpdateContent(const PvpSearchOpponentsItemData& card);
    // A stat as the card writes it: fixed-point with two decimals.
    [[nodiscard]] static std::string FormatStat(float value);

private:
    platform::Ref<platform::Text> _nicknameText;
    platform::Ref<platform::Image> _avatarIconImage;
    platform::Ref<platform::Image> _leagueIconImage;
    platform::Ref<platform::Text> _scoresText;
    platform::Ref<platform::CanvasGroup> _playerCanvasGroup;
    platform::Ref<platform::Text> _startPopulationText;
    platform::Ref<platform::Text> _spawnRatePopulationText;
    platform::Color _playerNicknameColor = platform::Color::Rgb(255, 212, 90);
    platform::Color _othersNicknameColor = platform::Colors::White;
};

}  // namespace brevok::Pvp::UI
