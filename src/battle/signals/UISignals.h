// The named signals the game and its UI flow graph exchange, one enumeration per stream. The
// stream's name is the enumeration's name and the signal's name is the member's, exactly as written
// (the flow graphs use the same strings, "StartGameRequsted" included). Values never change.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace brevok::Gameplays::Signals {

// SignalName uses a member's value as an index into Names, so the values of each enumeration here
// start at 0 and have no gaps. A new member goes at the end, with its name appended to the
// matching specialization.
enum class GAME { BATTLE = 0 };
// Continue also exists in UI, with value 11 there and 0 here. The stream name keeps the two
// signals apart.
enum class General { Continue = 0, SkinChanged = 1 };
enum class MENU { ALBUMS = 0, COREUPGRADES = 1, INVENTORY = 2, MAIN = 3, PERKS = 4, STORE = 5 };
enum class PVP { OpenLeaderboard = 0 };
// EventUIDispatcher casts the indices 0 to 28 straight to this type when it subscribes, so a gap
// or a changed order would make it report the wrong member.
enum class UI {
    Accept = 0,
    AdWatched = 1,
    BonusesViewClosed = 2,
    BonusRequested = 3,
    Booster = 4,
    BottomMenuInventory = 5,
    BottomMenuMain = 6,
    BottomMenuPerks = 7,
    BottomMenuStore = 8,
    Break = 9,
    Cancel = 10,
    Continue = 11,
    ContinueGameStartProcess = 12,
    CountdownFinished = 13,
    CurrencyButtonStore = 14,
    ExtraBaseActivationView = 15,
    GameStartedClick = 16,
    GoToMenu = 17,
    Loaded = 18,
    Lose = 19,
    // An ordinary signal with its own name and the value 20, not the default: a zero-initialized
    // UI is Accept.
    NONE = 20,
    OffersNoads = 21,
    PvpGameStartedClick = 22,
    PvpStartGameRequested = 23,
    Reinforcement = 24,
    Rewarded = 25,
    Started = 26,
    StartGameRequsted = 27,
    Win = 28
};

// The stream name and the member names of each signal enumeration, indexed by value.
template <class E>
struct SignalStream;

// The general template is only declared, so using an enumeration without a specialization fails to
// compile instead of giving an empty stream.
template <>
struct SignalStream<GAME> {
    static constexpr std::string_view Category = "GAME";
    // The size is written out by hand. Too many names fail to compile, but too few compile and
    // leave empty names at the end.
    static constexpr std::array<std::string_view, 1> Names{"BATTLE"};
};
template <>
struct SignalStream<General> {
    static constexpr std::string_view Category = "General";
    static constexpr std::array<std::string_view, 2> Names{"Continue", "SkinChanged"};
};
template <>
struct SignalStream<MENU> {
    static constexpr std::string_view Category = "MENU";
    // Position must match value: MENU::PERKS is 4 and entry 4 is "PERKS".
    static constexpr std::array<std::string_view, 6> Names{"ALBUMS", "COREUPGRADES", "INVENTORY",
                                                           "MAIN",   "PERKS",        "STORE"};
};
template <>
struct SignalStream<PVP> {
    static constexpr std::string_view Category = "PVP";
    static constexpr std::array<std::string_view, 1> Names{"OpenLeaderboard"};
};
template <>
struct SignalStream<UI> {
    static constexpr std::string_view Category = "UI";
    // Entries follow the values of UI, so UI::StartGameRequsted, 27, finds its text at index 27.
    // Swapping two entries still compiles but sends and relays the wrong signals.
    static constexpr std::array<std::string_view, 29> Names{"Accept",
                                                            "AdWatched",
                                                            "BonusesViewClosed",
                                                            "BonusRequested",
                                                            "Booster",
                                                            "BottomMenuInventory",
                                                            "BottomMenuMain",
                                                            "BottomMenuPerks",
                                                            "BottomMenuStore",
                                                            "Break",
                                                            "Cancel",
                                                            "Continue",
                                                            "ContinueGameStartProcess",
                                                            "CountdownFinished",
                                                            "CurrencyButtonStore",
                                                            "ExtraBaseActivationView",
                                                            "GameStartedClick",
                                                            "GoToMenu",
                                                            "Loaded",
                                                            "Lose",
                                                            "NONE",
                                                            "OffersNoads",
                                                            "PvpGameStartedClick",
                                                            "PvpStartGameRequested",
                                                            "Reinforcement",
                                                            "Rewarded",
                                                            "Started",
                                                            "StartGameRequsted",
                                                            "Win"};
};

// The member's name; "" for a value outside the enumeration.
template <class E>
[[nodiscard]] constexpr std::string_view SignalName(E signal) {
    // A negative value turns into a very large index, so the single upper bound below rejects it
    // too. For UI, 28 gives "Win", while 29 and -1 give the empty name.
    const auto index = static_cast<std::size_t>(signal);
    return index < SignalStream<E>::Names.size() ? SignalStream<E>::Names[index] : std::string_view{};
}

}  // namespace brevok::Gameplays::Signals
