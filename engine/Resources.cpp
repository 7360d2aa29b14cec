/*
 * Finds and reads resource files under one root folder, and provides the whole-file helpers and
 * the data folder path. A resource path is first checked for safety, then tried with each known
 * extension, and the file found is read through ReadFile with its size cap. The root and the data
 * folder are process-wide strings, changed through SetRoot and DataFolder::Set.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string gRoot = "assets";
std::string gData;

bool safeRelative(const std::string& p) {
    // Resource paths are relative and never climb out of the assets folder.
    if (p.empty() || p[0] == '/') return false;
    // Whole path parts are compared, so "a..b" passes, while "a/../b" is refused even though it
    // would stay inside.
    fs::path path(p);
    for (auto& part : path)
        if (part == "..") return false;
    return true;
}
}  // namespace

void Resources::SetRoot(const std::string& dir) { gRoot = dir; }
const std::string& Resources::Root() { return gRoot; }

const std::vector<std::string>& Resources::Extensions() {
    static const std::vector<std::string> ext = {".txt", ".json", ".bytes", ".csv", ".pkg", ".svg", ".png", ".jpg",
                                                 ".wav", ".ogg", ".mp3", ".fx", ".ttf", ".otf"};
    return ext;
}

std::optional<std::string> Resources::Find(const std::string& path) {
    if (!safeRelative(path)) {
        Log::Warning("Resources: refused path \"" + path + "\"");
        return std::nullopt;
    }
    fs::path base = fs::path(gRoot) / path;
    std::error_code ec;
    for (auto& e : Extensions()) {
        fs::path candidate = base;
        // The extension is appended, not swapped in: "cfg/sound" becomes "cfg/sound.txt", and
        // "a.png" is first tried as "a.png.txt".
        candidate += e;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    // The name as given comes last, so a file with an added extension wins over it.
    if (fs::is_regular_file(base, ec)) return base.string();
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Find(path);
    if (!file) {
        Log::Warning("Resources: no resource \"" + path + "\" under " + gRoot);
        return std::nullopt;
    }
    return ReadFile(*file);
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(const std::string& path) {
    // Bytes take the same route as text, so the default size cap and the warnings apply here too.
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

bool Resources::IsSafeRelative(const std::string& path) { return safeRelative(path); }

std::optional<std::string> ReadFile(const std::string& file, size_t maxBytes) {
    std::error_code ec;
    auto status = fs::status(file, ec);
    // A missing file is an ordinary answer and is not logged, unlike a folder or an oversized
    // file.
    if (ec || !fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) {
        Log::Error("Cannot read " + file + ": not a regular file");
        return std::nullopt;
    }
    uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > maxBytes) {
        Log::Error("Cannot read " + file + ": " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(maxBytes) + " allowed");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool WriteFile(const std::string& file, const std::string& content) {
    std::error_code ec;
    fs::path p(file);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // The content goes to a neighbouring file that is then renamed over the target, so a write
    // that fails midway leaves the old content in place. The inner block closes the stream before
    // the rename.
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out) return false;
    }
    fs::rename(tmp, p, ec);
    return !ec;
}

void DataFolder::Set(const std::string& dir) {
    gData = dir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("DataFolder: cannot create " + dir + ": " + ec.message());
}

const std::string& DataFolder::Path() {
    // The default folder is chosen and created on first use, unless Set was called with a folder
    // before.
    if (gData.empty()) Set(Default());
    return gData;
}

std::string DataFolder::Default() {
    // A variable that is set but empty counts as unset.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/puzzle-parlour";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/puzzle-parlour";
    return ".puzzle-parlour";
}

}  // namespace engine
