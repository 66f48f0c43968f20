/*
 * Works out the data folder, the assets folder and checked paths below a folder, using the
 * error_code forms of the filesystem calls. Locating the data folder is pure path work; ensuring
 * it adds the disk access and the logging. Name checks return a reason as text, empty when the
 * name is accepted, and the join functions turn that reason into a failed result.
 */
#include "platform/paths/Paths.h"

#include <cstdlib>
#include <system_error>

#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

PathResult Failure(std::string error) {
    return PathResult{{}, std::move(error)};
}

// A variable that is set but empty counts as unset, so the search moves on to the next source. The
// value is copied because a later change to the environment may invalidate getenv's pointer.
std::optional<std::string> NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

// Printable form of a refused name: NULs and control bytes would garble the log.
std::string Printable(std::string_view name) {
    std::string text;
    for (char c : name) {
        // Without the cast, UTF-8 bytes from 0x80 up could be negative where char is signed and
        // would be escaped as control bytes. A newline comes out as \x0a.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            text += fmt::format("\\x{:02x}", byte);
        } else {
            text += c;
        }
    }
    return text;
}

// A folder counts as the assets when it holds their manifest.
bool HoldsAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // An empty folder is refused first; joined with the file name it would test manifest.json in
    // the current directory.
    return !folder.empty() && std::filesystem::is_regular_file(folder / "manifest.json", error);
}

std::string CheckName(std::string_view name) {
    if (name.empty()) {
        return "an empty name";
    }
    if (name == "." || name == "..") {
        return fmt::format("the name '{}' leaves the folder", name);
    }
    for (char c : name) {
        // A leading '/' would make the join drop the folder altogether, and a NUL would cut the
        // path short in system calls.
        if (c == '/' || c == '\\' || c == '\0') {
            return fmt::format("the name '{}' holds a path separator or NUL", Printable(name));
        }
    }
    return {};
}

}  // namespace

// An option that is given wins even when empty, which is an error and not a reason to try the
// environment. With XDG_DATA_HOME=data and HOME=/h, the relative value is passed over and the
// result is /h/.local/share/brevok.
PathResult LocateDataFolder(const std::optional<std::string>& dataDirOption) {
    std::filesystem::path folder;
    if (dataDirOption) {
        if (dataDirOption->empty()) {
            return Failure("--data-dir is empty");
        }
        folder = *dataDirOption;
    } else if (auto xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        folder = std::filesystem::path(*xdg) / DataFolderName;
    } else if (auto home = NonEmptyEnv("HOME")) {
        folder = std::filesystem::path(*home) / ".local" / "share" / DataFolderName;
    } else {
        return Failure("no --data-dir, no absolute XDG_DATA_HOME and no HOME: nowhere to keep data");
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error) {
        return Failure(fmt::format("cannot make '{}' absolute: {}", folder.string(), error.message()));
    }
    // Normalising works on the text alone: /a/./b/../c becomes /a/c, and symbolic links are not
    // followed.
    return PathResult{absolute.lexically_normal(), {}};
}

PathResult EnsureDataFolder(const std::optional<std::string>& dataDirOption) {
    PathResult result = LocateDataFolder(dataDirOption);
    if (!result.Ok()) {
        Log::Error("Paths", "EnsureDataFolder", result.error);
        return result;
    }
    std::error_code error;
    std::filesystem::create_directories(result.path, error);
    // Catches a path that exists but is not a folder where creation itself reported no error.
    if (!error && !std::filesystem::is_directory(result.path, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        result = Failure(fmt::format("cannot create '{}': {}", result.path.string(), error.message()));
        Log::Error("Paths", "EnsureDataFolder", result.error);
    }
    return result;
}

PathResult SafeJoin(const std::filesystem::path& folder, std::string_view name) {
    return SafeJoinAll(folder, {name});
}

// Stops at the first refused name and returns no partial path: with {"saves", "../x"} the result
// is a failure though "saves" was accepted.
PathResult SafeJoinAll(const std::filesystem::path& folder, std::initializer_list<std::string_view> names) {
    std::filesystem::path path = folder;
    for (std::string_view name : names) {
        if (std::string problem = CheckName(name); !problem.empty()) {
            return Failure(fmt::format("refused {} under '{}'", problem, folder.string()));
        }
        path /= std::filesystem::path(std::string(name));
    }
    return PathResult{std::move(path), {}};
}

AssetsLocation LocateAssets(const std::filesystem::path& executableFolder,
                            const std::filesystem::path& sourceTree) {
    const std::filesystem::path beside =
        executableFolder.empty() ? std::filesystem::path() : executableFolder / AssetsFolderName;
    if (HoldsAssets(beside)) {
        return {beside, AssetsOrigin::BesideExecutable};
    }
    const std::filesystem::path inSource =
        sourceTree.empty() ? std::filesystem::path() : sourceTree / AssetsFolderName;
    if (HoldsAssets(inSource)) {
        return {inSource, AssetsOrigin::SourceTree};
    }
    // With neither manifest found, the path beside the executable still goes back, so the caller
    // can say where it looked.
    return {beside, AssetsOrigin::None};
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    // Linux keeps a link to the running program here; where it cannot be read, the folder is empty
    // and LocateAssets skips it.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace platform
