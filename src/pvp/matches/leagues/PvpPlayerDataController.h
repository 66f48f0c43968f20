// The PvP player's profile: nickname and game counters, loaded from "pvp_player" when constructed
// (a missing or broken record gives a new profile with a generated nickname, saved at once) and
// saved on every change through SaveData. It is also the settings screen's nickname source. A
// nickname is valid when it is not empty and the whole text matches PlayerNicknameRegex. Main
// thread only.
#pragma once

#include <cstdint>
#include <regex>
#include <string>
#include <string_view>

#include "menu/settings/SettingsSeams.h"
#include "platform/di/Inject.h"
#include "pvp/matches/leagues/PvpPlayerModel.h"
#include "pvp/matches/names/PvpPlayersNamesConfig.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Pvp {

class PvpPlayersNamesGenerator;
class PvpTools;

class PvpPlayerDataController final : public Menu::IPvpPlayerData {
public:
    static constexpr const char* PlayerKey = "pvp_player";

    using Interfaces = platform::di::Interfaces<Menu::IPvpPlayerData>;
    using Inject = platform::di::Inject<platform::ISettingsStore&, PvpPlayersNamesGenerator&,
                                        const PvpPlayersNamesConfig&, const PvpTools&>;
    PvpPlayerDataController(platform::ISettingsStore& store, PvpPlayersNamesGenerator& names,
                            const PvpPlayersNamesConfig& namesConfig, const PvpTools& tools);
    PvpPlayerDataController(const PvpPlayerDataController&) = delete;
    PvpPlayerDataController& operator=(const PvpPlayerDataController&) = delete;

    [[nodiscard]] bool IsAvailable() const override { return true; }
    [[nodiscard]] std::string Nickname() const override { return _model.Nickname; }
    [[nodiscard]] int GamesCount() const { return _model.GamesCount; }
    [[nodiscard]] int TryToWinCount() const { return _model.TryToWinCount; }
    [[nodiscard]] int WinsCount() const { return _model.WinsCount; }
    [[nodiscard]] int WinsLosesCount() const { return _model.WinsLosesCount; }
    [[nodiscard]] int WinsInRowCount() const { return _model.WinsInRowCount; }
    [[nodiscard]] int LosesCount() const { return _model.LosesCount; }
    [[nodiscard]] int LosesInRowCount() const { return _model.LosesInRowCount; }
    [[nodiscard]] std::int64_t LastGameTime() const { return _model.LastGameTime; }
    [[nodiscard]] int HighestLeague() const { return _model.HighestLeague; }
    [[nodiscard]] const PvpPlayerModel& Model() const { return _model; }

    // Not empty and the whole text matches the pattern.
    [[nodiscard]] bool ValidateNickname(std::string_view text) const override;
    // Stores a valid nickname and saves (flushing with flush); returns the validity.
    bool TrySetNickname(std::string_view text, bool flush) override;
    // A win or a loss on the counters, LastGameTime = now, then saves.
    void AddGameResult(bool win, bool flush);
    // GamesCount and TryToWinCount up by one, then saves.
    void IncGamesCount(bool flush);
    // In memory only; saved with the next save.
    void UpdateGameTime();
    void SetHighestLeague(int league) { _model.HighestLeague = league; }
    // Writes the profile under "pvp_player" and commits it; with flush the store also syncs to disk.
    void SaveData(bool flush);

private:
    platform::ISettingsStore& _store;
    PvpPlayersNamesGenerator& _names;
    const PvpTools& _tools;
    std::regex _pattern;
    PvpPlayerModel _model;
};

}  // namespace brevok::Pvp
