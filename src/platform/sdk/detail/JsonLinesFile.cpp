#include "platform/sdk/detail/JsonLinesFile.h"

#include <system_error>

#include "platform/core/Log.h"

namespace platform::detail {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::size_t maxBytes)
    : _path(std::move(path)), _rotatedPath(_path.string() + ".1"), _maxBytes(maxBytes) {}

JsonLinesFile::~JsonLinesFile() {
    if (_file != nullptr) {
        std::fclose(_file);
    }
}

bool JsonLinesFile::Open() {
    if (_file != nullptr) {
        return true;
    }
    if (!_folderMade) {
        std::error_code error;
        std::filesystem::create_directories(_path.parent_path(), error);
        _folderMade = true;
    }
    _file = std::fopen(_path.c_str(), "ab");
    if (_file == nullptr) {
        if (!_reportedFailure) {
            _reportedFailure = true;
            Log::Warning("JsonLinesFile", "Open", "cannot write " + _path.string());
        }
        return false;
    }
    std::fseek(_file, 0, SEEK_END);
    long at = std::ftell(_file);
    _size = at > 0 ? static_cast<std::size_t>(at) : 0;
    return true;
}

void JsonLinesFile::Rotate() {
    std::fclose(_file);
    _file = nullptr;
    std::error_code error;
    std::filesystem::rename(_path, _rotatedPath, error);
    if (error) {
        // Keep going in the same file rather than lose lines.
        Log::Warning("JsonLinesFile", "Rotate", "cannot rotate " + _path.string() + ": " + error.message());
    }
    _size = 0;
}

bool JsonLinesFile::Append(std::string_view line) {
    if (!Open()) {
        return false;
    }
    const std::size_t bytes = line.size() + 1;
    if (_size > 0 && _size + bytes > _maxBytes) {
        Rotate();
        if (!Open()) {
            return false;
        }
    }
    bool ok = std::fwrite(line.data(), 1, line.size(), _file) == line.size() &&
              std::fputc('\n', _file) != EOF && std::fflush(_file) == 0;
    _size += bytes;
    return ok;
}

}  // namespace platform::detail
