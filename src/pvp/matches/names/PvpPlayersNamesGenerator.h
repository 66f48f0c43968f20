// Invents nicknames: a default one ("Player{0}" with a drawn number) with its probability, else a
// line of the names file. The names file (one name a line, an optional first line with the count
// of names) is copied byte for byte from the assets into the data folder at its first use; reads
// use the copy and go line by line, caching the lines read so far. Without a count line each line
// is taken with 1 - p in turn, the last taking the rest. A missing or unreadable file gives an
// empty name and an error log. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/di/Inject.h"
#include "pvp/matches/names/INamesGenerator.h"
#include "pvp/matches/names/PvpPlayersNamesConfig.h"

namespace brevok::Pvp {

class PvpRandom;
struct PvpFilesLocation;

class PvpPlayersNamesGenerator final : public INamesGenerator {
public:
    using Interfaces = platform::di::Interfaces<INamesGenerator>;
    using Inject = platform::di::Inject<const PvpPlayersNamesConfig&, const PvpFilesLocation&, PvpRandom&>;
    PvpPlayersNamesGenerator(const PvpPlayersNamesConfig& config, const PvpFilesLocation& files,
                             PvpRandom& random);
    PvpPlayersNamesGenerator(const PvpPlayersNamesGenerator&) = delete;
    PvpPlayersNamesGenerator& operator=(const PvpPlayersNamesGenerator&) = delete;

    [[nodiscard]] std::string GenerateNickname() override;
    // DefaultNicknameFormat with a number drawn over DefaultNicknameNumbersRange.
    [[nodiscard]] std::string GeneratePlayerNickname();
    // A name of the names file; empty when it cannot be read.
    [[nodiscard]] std::string GetPlayerNicknameFromList();
    // Drops the cached lines and count (the runtime may do so at any time).
    void ReleaseCache();

private:
    [[nodiscard]] std::string LocalCopyPath() const;
    bool EnsureLocalCopy();
    std::string ReadRandomLineFromLocalFile();

    const PvpPlayersNamesConfig& _config;
    const PvpFilesLocation& _files;
    PvpRandom& _random;
    // The count line's number (0: the file has none), read once per run.
    std::optional<int> _count;
    // The name lines read so far, in file order; _complete once the file's end was reached.
    std::vector<std::string> _lines;
    bool _complete = false;
};

}  // namespace brevok::Pvp
