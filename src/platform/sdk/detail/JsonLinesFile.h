// An append-only file of JSON lines that is rotated at a size cap: when the next line would take
// the file past the cap, the file is renamed to "<name>.1" (replacing an older one) and a new file
// is started. Each line is flushed as it is written, so a reader sees it at once.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace platform::detail {

class JsonLinesFile {
public:
    JsonLinesFile(std::filesystem::path path, std::size_t maxBytes);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Appends the line and a line break; false when the file cannot be written (logged once).
    bool Append(std::string_view line);

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    bool Open();
    void Rotate();

    std::filesystem::path _path;
    std::filesystem::path _rotatedPath;
    std::size_t _maxBytes;
    std::FILE* _file = nullptr;
    std::size_t _size = 0;
    bool _reportedFailure = false;
    bool _folderMade = false;
};

}  // namespace platform::detail
