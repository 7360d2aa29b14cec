/*
 * Finds the size of a PNG or SVG by reading only the start of the file. ReadImageSize picks a
 * reader by file extension; pngSize takes the two numbers from the fixed header, while svgSize
 * finds the root tag and reads its width and height, or its view box. Whatever cannot be read as
 * whole, positive pixels gives false, which tells the caller to fall back on the loader.
 */
#include "gui/ImageSize.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace gui {

namespace {

// Only s is lowered, so suf must be given in lower case.
bool endsWith(const std::string& s, std::string_view suf) {
    if (s.size() < suf.size()) return false;
    for (size_t i = 0; i < suf.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suf.size() + i])) != suf[i]) return false;
    return true;
}

bool pngSize(std::ifstream& in, int& w, int& h) {
    unsigned char b[24];
    // The first 24 bytes hold the signature (8), the chunk length (4), the chunk type (4), the
    // width (4) and the height (4). A shorter file fails here.
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (b[i] != kSig[i]) return false;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    // PNG numbers are stored with the high byte first: 00 00 01 00 is 256.
    auto be = [&](int o) {
        return (uint32_t{b[o]} << 24) | (uint32_t{b[o + 1]} << 16) | (uint32_t{b[o + 2]} << 8) | uint32_t{b[o + 3]};
    };
    uint32_t pw = be(16), ph = be(20);
    // Zero is not a valid size, and larger values would not fit the int results.
    if (pw == 0 || ph == 0 || pw > 0x7fffffff || ph > 0x7fffffff) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// The value of attribute `name` inside the tag text, or empty.
std::string_view attr(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // The name must follow white space, or "width" would also match the end of "stroke-width".
        bool start = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t p = pos + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (start && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                size_t end = tag.find(tag[p], p + 1);
                if (end == std::string_view::npos) return {};
                return tag.substr(p + 1, end - p - 1);
            }
            return {};
        }
        pos += name.size();
    }
    return {};
}

// A whole, positive number of pixels ("64", "64px"); anything else (units,
// percentages, fractions) is left to the image loader.
bool wholePixels(std::string_view v, int& out) {
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    // A bare "px" keeps its letters and then fails the digit check.
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
    // Nine digits at most, so the sum below stays under 1000000000 and cannot overflow an int.
    if (v.empty() || v.size() > 9) return false;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n <= 0) return false;
    out = n;
    return true;
}

bool svgSize(std::ifstream& in, int& w, int& h) {
    // The root element sits near the top, after any XML declaration and comments.
    std::string head(8192, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer leaves zeros at the end; cut them off before searching.
    head.resize(static_cast<size_t>(in.gcount()));
    size_t pos = 0;
    while ((pos = head.find('<', pos)) != std::string::npos) {
        if (head.compare(pos, 4, "<!--") == 0) {  // comments may mention <svg>
            pos = head.find("-->", pos + 4);
            if (pos == std::string::npos) return false;
            continue;
        }
        // The character after "<svg" must end the name, so that "<svgfoo" is not taken for the
        // root.
        char next = pos + 4 < head.size() ? head[pos + 4] : '\0';
        if (head.compare(pos, 4, "<svg") == 0 && (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/'))
            break;
        ++pos;
    }
    if (pos == std::string::npos) return false;
    size_t end = head.find('>', pos);
    if (end == std::string::npos) return false;
    std::string_view tag(head.data() + pos + 4, end - pos - 4);
    std::string_view ws = attr(tag, "width"), hs = attr(tag, "height");
    // Once either attribute is present both must be whole pixels; width="50%" does not fall back
    // to the view box.
    if (!ws.empty() || !hs.empty()) return wholePixels(ws, w) && wholePixels(hs, h);
    // Without width and height the view box gives the size.
    std::string vb(attr(tag, "viewBox"));
    if (vb.empty()) return false;
    for (char& c : vb)
        if (c == ',') c = ' ';
    const char* p = vb.c_str();
    char* e = nullptr;
    double v[4];
    for (double& x : v) {
        x = std::strtod(p, &e);
        if (e == p) return false;
        p = e;
    }
    // The four numbers are min-x, min-y, width and height; only the last two matter here: "0 0 120
    // 80" gives 120 x 80.
    if (v[2] <= 0 || v[3] <= 0 || v[2] != static_cast<int>(v[2]) || v[3] != static_cast<int>(v[3])) return false;
    w = static_cast<int>(v[2]);
    h = static_cast<int>(v[3]);
    return true;
}

}  // namespace

bool ReadImageSize(const std::string& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // The readers may set one number and then fail on the other, so they write to locals and the
    // caller's values change only on success.
    int rw = 0, rh = 0;
    bool ok = endsWith(file, ".png") ? pngSize(in, rw, rh) : endsWith(file, ".svg") ? svgSize(in, rw, rh) : false;
    if (!ok) return false;
    w = rw;
    h = rh;
    return true;
}

}  // namespace gui
