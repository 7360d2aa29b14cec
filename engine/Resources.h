#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Resources by path without extension ("cfg/sound", "UI/Game"), read from the
// assets folder. Known extensions are tried in a fixed order.
class Resources {
public:
    static void SetRoot(const std::string& assetsDir);
    static const std::string& Root();

    // The file behind a resource path, or nothing. A path that already names a
    // file with its extension is accepted as is.
    static std::optional<std::string> Find(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<unsigned char>> LoadBytes(const std::string& path);
    static bool Exists(const std::string& path) { return Find(path).has_value(); }
    // A relative path that never climbs out of the folder it is taken in.
    static bool IsSafeRelative(const std::string& path);

    // The extension order tried by Find.
    static const std::vector<std::string>& Extensions();
};

// Whole-file helpers for the data folder. A directory, or a file larger than
// maxBytes, reads as nothing, with a log line.
constexpr size_t kMaxReadFileBytes = 16u << 20;
std::optional<std::string> ReadFile(const std::string& file, size_t maxBytes = kMaxReadFileBytes);
bool WriteFile(const std::string& file, const std::string& content);

// The writable data folder of the application.
class DataFolder {
public:
    static void Set(const std::string& dir);  // creates it when missing
    static const std::string& Path();
    // The default: $XDG_DATA_HOME/puzzle-parlour, or ~/.local/share/puzzle-parlour.
    static std::string Default();
};

}  // namespace engine
