// Paths: where the game keeps its files, where it finds its assets, and the one safe way to turn a
// name into a path.
//
// The data folder is the --data-dir value when given, else $XDG_DATA_HOME/brevok (an absolute
// XDG_DATA_HOME only; a relative one is ignored), else $HOME/.local/share/brevok. SafeJoin is the
// only way a name that came from outside the code (a sheet id, a downloaded file name, a save slot)
// becomes a path: it refuses any name that could reach outside the folder. Nothing here throws;
// failures come back as a PathResult with an error text. The assets folder is the one beside the
// executable (a release copied with its assets), else the source tree's (a development build). Any thread,
// but the environment reads are not guarded against a concurrent setenv.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PathResult {
    std::filesystem::path path;  // empty on failure
    std::string error;           // empty on success
    [[nodiscard]] bool Ok() const { return error.empty(); }
};

// Name of the game's folder under the XDG data home.
inline constexpr std::string_view DataFolderName = "brevok";

// The data folder as an absolute path, without touching the disk; an error when dataDirOption is
// empty text or when neither the option, XDG_DATA_HOME nor HOME gives a folder.
[[nodiscard]] PathResult LocateDataFolder(const std::optional<std::string>& dataDirOption);

// LocateDataFolder, then creates the folder and its parents if missing. A failure (no HOME, a file
// in the way, no permission) is logged as an error and returned; the caller degrades.
[[nodiscard]] PathResult EnsureDataFolder(const std::optional<std::string>& dataDirOption);

// folder / name, or an error when name is empty, ".", "..", or holds '/', '\\' or a NUL byte.
[[nodiscard]] PathResult SafeJoin(const std::filesystem::path& folder, std::string_view name);

// folder / names[0] / names[1] / ..., every name checked as by SafeJoin; the error names the first
// bad one. No names gives the folder itself.
[[nodiscard]] PathResult SafeJoinAll(const std::filesystem::path& folder,
                                     std::initializer_list<std::string_view> names);

// Where LocateAssets found the assets folder.
enum class AssetsOrigin { BesideExecutable, SourceTree, None };

struct AssetsLocation {
    // With None, the folder that was looked for beside the executable.
    std::filesystem::path path;
    AssetsOrigin origin = AssetsOrigin::None;
};

// Name of the assets folder, beside the executable or at the top of the source tree.
inline constexpr std::string_view AssetsFolderName = "assets";

// executableFolder/assets when it holds a manifest.json, else sourceTree/assets when that does;
// empty folders are skipped.
[[nodiscard]] AssetsLocation LocateAssets(const std::filesystem::path& executableFolder,
                                          const std::filesystem::path& sourceTree);

// The folder of the running program, or empty when the system does not say.
[[nodiscard]] std::filesystem::path ExecutableFolder();

}  // namespace platform
