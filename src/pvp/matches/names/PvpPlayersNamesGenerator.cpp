/*
 * Draws either a formatted default nickname or a line of a local copy of the names file.
 * GenerateNickname goes on to the second source whenever the first has given no text. The list
 * path ensures the copy exists, then opens it anew on each call, with _lines, _complete and _count
 * carrying progress between calls. File errors are thrown inside the two file methods and caught
 * there, so callers get an empty string.
 */
#include "pvp/matches/names/PvpPlayersNamesGenerator.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <istream>
#include <stdexcept>

#include "platform/core/Log.h"
#include "pvp/matches/database/PvpEnemiesDataController.h"
#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp {

namespace {

// One line ending at LF, CR or CR LF; false at the end of the stream with nothing read.
bool ReadLine(std::istream& in, std::string& line) {
    // A blank line returns true with an empty string, and a last line without an ending still
    // counts: "a", CR LF, "b" gives a, b, then false.
    line.clear();
    bool any = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        any = true;
        if (c == '\n') {
            return true;
        }
        if (c == '\r') {
            if (in.peek() == '\n') {
                in.get();
            }
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    return any;
}

// Expects the stream at its start. A file under three bytes leaves the stream failed, so the state
// is cleared before the seek back.
void SkipByteOrderMark(std::istream& in) {
    char bom[3] = {};
    in.read(bom, 3);
    if (in.gcount() == 3 && bom[0] == '\xEF' && bom[1] == '\xBB' && bom[2] == '\xBF') {
        return;
    }
    in.clear();
    in.seekg(0);
}

bool AtEnd(std::istream& in) {
    return in.peek() == std::char_traits<char>::eof();
}

// A decimal integer other than 0, the whole line.
int ParseCount(const std::string& line) {
    // A first line "12" gives 12, while "12 names", an overflowing number or "0" gives 0, which
    // the reader takes as no count line.
    int value = 0;
    const char* end = line.data() + line.size();
    const auto [ptr, ec] = std::from_chars(line.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

std::string FormatDefault(std::string format, int number) {
    const std::string text = std::to_string(number);
    // The search resumes after the inserted digits; "Player{0}" with 4821 becomes Player4821.
    for (std::size_t at = format.find("{0}"); at != std::string::npos;
         at = format.find("{0}", at + text.size())) {
        format.replace(at, 3, text);
    }
    return format;
}

}  // namespace

PvpPlayersNamesGenerator::PvpPlayersNamesGenerator(const PvpPlayersNamesConfig& config,
                                                   const PvpFilesLocation& files, PvpRandom& random)
    : _config(config), _files(files), _random(random) {}

std::string PvpPlayersNamesGenerator::GenerateNickname() {
    std::string nickname;
    if (_random.NextFloat() < _config.GenerateDefaultNicknameProbability) {
        nickname = GeneratePlayerNickname();
    }
    if (nickname.empty()) {
        nickname = GetPlayerNicknameFromList();
    }
    return nickname;
}

std::string PvpPlayersNamesGenerator::GeneratePlayerNickname() {
    return FormatDefault(_config.DefaultNicknameFormat, _random.NextInt(_config.DefaultNicknameNumbersRange));
}

std::string PvpPlayersNamesGenerator::GetPlayerNicknameFromList() {
    if (!EnsureLocalCopy()) {
        return {};
    }
    return ReadRandomLineFromLocalFile();
}

void PvpPlayersNamesGenerator::ReleaseCache() {
    _lines.clear();
    _lines.shrink_to_fit();
    // Must be reset with the lines, or readUpTo would take the emptied cache as the whole file.
    // _count is kept, so the first line is not parsed again.
    _complete = false;
}

std::string PvpPlayersNamesGenerator::LocalCopyPath() const {
    return (_files.DataFolder / std::filesystem::path(_config.NamesFileResourcesPath).filename()).string();
}

bool PvpPlayersNamesGenerator::EnsureLocalCopy() {
    std::error_code ec;
    const std::filesystem::path local = LocalCopyPath();
    // A copy already there is used as it is, without comparing it with the asset.
    if (std::filesystem::exists(local, ec)) {
        return true;
    }
    try {
        const std::filesystem::path resource = _files.AssetsFolder / _config.NamesFileResourcesPath;
        std::ifstream in(resource, std::ios::binary);
        if (!in) {
            throw std::runtime_error("the names asset " + resource.string() + " cannot be read");
        }
        // The copy is built under another name and renamed once flushed and closed, because a
        // half-written file at the final path would pass the exists check on later calls.
        std::filesystem::path temporary = local;
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << in.rdbuf();
            if (!out.flush()) {
                throw std::runtime_error("the copy " + temporary.string() + " cannot be written");
            }
        }
        std::filesystem::rename(temporary, local);
        return true;
    } catch (const std::exception& error) {
        platform::Log::Write(
            platform::LogLevel::Error,
            std::string("PvpPlayersNamesGenerator-->GenerateLocalFileFromResources-->") + error.what());
        return false;
    }
}

std::string PvpPlayersNamesGenerator::ReadRandomLineFromLocalFile() {
    try {
        std::ifstream in(LocalCopyPath(), std::ios::binary);
        if (!in) {
            throw std::runtime_error("the copy " + LocalCopyPath() + " cannot be read");
        }
        SkipByteOrderMark(in);
        std::string line;
        if (!_count) {
            _count = ReadLine(in, line) ? ParseCount(line) : 0;
        }
        const bool counted = *_count != 0;
        // Rewinds past the count line and the cached lines, so only the missing lines are read.
        auto readUpTo = [&](std::size_t index) {
            if (index < _lines.size() || _complete) {
                return;
            }
            // An earlier read may have hit the end, and the rewind needs that state cleared. With
            // a count line and three cached names, four lines are then skipped.
            in.clear();
            in.seekg(0);
            SkipByteOrderMark(in);
            std::string skipped;
            if (counted) {
                ReadLine(in, skipped);
            }
            for (std::size_t i = 0; i < _lines.size(); ++i) {
                ReadLine(in, skipped);
            }
            while (_lines.size() <= index) {
                if (!ReadLine(in, skipped)) {
                    _complete = true;
                    return;
                }
                _lines.push_back(skipped);
                // Looking ahead marks the end together with the last name, which tells the
                // uncounted draw that no line follows.
                if (AtEnd(in)) {
                    _complete = true;
                    return;
                }
            }
        };
        if (counted) {
            // The count may exceed the names present: with 10 declared and 4 present, draws 3 to 9
            // all give the fourth.
            const auto index = static_cast<std::size_t>(_random.NextInt(*_count));
            readUpTo(index);
            if (_lines.empty()) {
                return {};
            }
            return index < _lines.size() ? _lines[index] : _lines.back();
        }
        // With p = 0.5 and three names, the chances are 0.5, 0.25 and 0.25, and the file is read
        // no further than the draw goes.
        for (std::size_t index = 0;; ++index) {
            readUpTo(index);
            if (index >= _lines.size()) {
                return _lines.empty() ? std::string() : _lines.back();
            }
            if (_complete && index + 1 == _lines.size()) {
                return _lines[index];
            }
            if (!(_random.NextFloat() < _config.GetRandomLineFromFileProbability)) {
                return _lines[index];
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Write(
            platform::LogLevel::Error,
            std::string("PvpPlayersNamesGenerator-->ReadRandomLineFromLocalFile-->") + error.what());
        return {};
    }
}

}  // namespace brevok::Pvp
