/*
 * Keeps the profile in memory as one PvpPlayerModel and writes it whole to the settings store. The
 * constructor restores or creates it; later changes edit the model and mostly end in SaveData,
 * while UpdateGameTime and SetHighestLeague leave theirs for the next save.
 */
#include "pvp/matches/leagues/PvpPlayerDataController.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/matches/names/PvpPlayersNamesGenerator.h"
#include "pvp/matches/random/PvpTools.h"

namespace brevok::Pvp {

namespace {

// A pattern that does not compile makes std::regex throw; catching it here keeps a bad config
// value from stopping the controller's construction.
std::regex CompilePattern(const std::string& pattern) {
    try {
        return std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& error) {
        platform::Log::Error(
            "PvpPlayerDataController", "ValidateNickname",
            fmt::format("PlayerNicknameRegex '{}' does not compile ({}); any nickname is taken", pattern,
                        error.what()));
        return std::regex(".+");
    }
}

}  // namespace

PvpPlayerDataController::PvpPlayerDataController(platform::ISettingsStore& store,
                                                 PvpPlayersNamesGenerator& names,
                                                 const PvpPlayersNamesConfig& namesConfig,
                                                 const PvpTools& tools)
    : _store(store), _names(names), _tools(tools), _pattern(CompilePattern(namesConfig.PlayerNicknameRegex)) {
    std::string error;
    if (_store.HasKey(PlayerKey)) {
        if (PvpPlayerModel::TryParse(_store.GetString(PlayerKey), _model, error)) {
            // A readable record keeps its counters even when the nickname no longer fits the
            // pattern; the nickname alone is replaced.
            if (!ValidateNickname(_model.Nickname)) {
                _model.Nickname = _names.GeneratePlayerNickname();
            }
            return;
        }
        platform::Log::Error("PvpPlayerDataController", "IsValidData", fmt::format("[{}]", error));
    }
    // Reached for a missing key and for a record that did not parse. The time is set so that the
    // new profile does not start with LastGameTime 0.
    _model = PvpPlayerModel{};
    _model.Nickname = _names.GeneratePlayerNickname();
    _model.LastGameTime = _tools.CurrentTimeInTicks();
    SaveData(true);
}

bool PvpPlayerDataController::ValidateNickname(std::string_view text) const {
    return !text.empty() && std::regex_match(text.begin(), text.end(), _pattern);
}

bool PvpPlayerDataController::TrySetNickname(std::string_view text, bool flush) {
    if (!ValidateNickname(text)) {
        return false;
    }
    _model.Nickname = std::string(text);
    SaveData(flush);
    return true;
}

void PvpPlayerDataController::AddGameResult(bool win, bool flush) {
    _model.LastGameTime = _tools.CurrentTimeInTicks();
    // TryToWinCount is raised by IncGamesCount and cleared by a win alone, so it survives losses.
    // From zero, game, loss, game, win leaves GamesCount 2, WinsCount 1, LosesCount 1,
    // WinsLosesCount 0, WinsInRowCount 1 and TryToWinCount 0.
    if (win) {
        _model.TryToWinCount = 0;
        _model.LosesInRowCount = 0;
        _model.WinsCount += 1;
        _model.WinsLosesCount += 1;
        _model.WinsInRowCount += 1;
    } else {
        _model.LosesCount += 1;
        _model.LosesInRowCount += 1;
        _model.WinsLosesCount -= 1;
        _model.WinsInRowCount = 0;
    }
    SaveData(flush);
}

void PvpPlayerDataController::IncGamesCount(bool flush) {
    _model.GamesCount += 1;
    _model.TryToWinCount += 1;
    SaveData(flush);
}

void PvpPlayerDataController::UpdateGameTime() {
    _model.LastGameTime = _tools.CurrentTimeInTicks();
}

void PvpPlayerDataController::SaveData(bool flush) {
    _store.SetString(PlayerKey, _model.ToJson());
    if (flush) {
        _store.Flush();
    } else {
        _store.Save();
    }
}

}  // namespace brevok::Pvp
