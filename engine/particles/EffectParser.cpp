/*
 * Turns the text of an effect resource into an EffectDef tree, one line at a time. Load finds and
 * reads the resource, Parse hands the text to a Reader, and the Reader keeps a stack of open
 * blocks so that a field line lands in the innermost node, emitter or trail. Mistakes are
 * collected instead of stopping at the first, apart from a bad header, and checks that need the
 * finished tree run last. A single error empties the definition, whereas an absent image only adds
 * a warning. Load writes the findings to the log; Parse just returns them.
 */
#include "engine/particles/EffectParser.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// Splits on spaces, tabs and carriage returns, so files with CRLF line ends read the same. There
// is no quoting, hence names and paths cannot contain spaces. The tokens are views into the line
// and must not outlive its text.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t s = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > s) out.push_back(line.substr(s, i - s));
    }
    return out;
}

bool ParseFloat(std::string_view s, float& out) {
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole token has to be used up, which rejects "1.5s", and the finite check rejects "inf"
    // and "nan", which from_chars would accept.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// Whole numbers only: for "3.5" from_chars stops at the point, so the end check fails. A value too
// large for int fails through the error code.
bool ParseInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
bool ParseColor(std::string_view s, Rgba& out) {
    if (!s.empty() && s.front() == '#') s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return false;
    // Alpha starts at 1, so a six-digit colour is opaque. With eight digits the last pair replaces
    // it: "80" gives 128 / 255, about 0.5.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// "\"<text>\" <what>", built by appending (GCC 12 misreports the operator+ chain at -O2).
std::string Quoted(std::string_view text, const char* what) {
    std::string out = "\"";
    out.append(text);
    out.append("\" ");
    out.append(what);
    return out;
}

// Reads one text into the result it was given. It holds references to both the source name and the
// result, so they must outlive it; Parse uses it as a temporary within one statement.
class Reader {
public:
    Reader(const std::string& source, EffectParser::Result& result) : source_(source), result_(result) {}

    void Run(std::string_view text) {
        std::vector<std::string_view> lines;
        size_t start = 0;
        while (start <= text.size()) {
            size_t nl = text.find('\n', start);
            if (nl == std::string_view::npos) nl = text.size();
            lines.push_back(text.substr(start, nl - start));
            start = nl + 1;
        }
        bool header = false;
        // The stack of open blocks; the file body is the root node.
        enum class Kind { Node, Emitter, Trail };
        // The node is the block itself for Kind::Node and the owner for an emitter or trail. The
        // line is where the block was opened, kept for the report on unclosed blocks.
        struct Open { Kind kind; EffectDef::Node* node; int line; };
        std::vector<Open> stack{{Kind::Node, &result_.def.root, 0}};
        for (size_t li = 0; li < lines.size(); ++li) {
            line_ = static_cast<int>(li) + 1;
            auto tok = Tokens(lines[li]);
            // A '#' starts a comment only as the first character of a line's first token, so a
            // colour such as #FF8800 later in a line is still read as a value.
            if (tok.empty() || tok[0].front() == '#') continue;
            if (!header) {
                int version = 0;
                // Blank lines and comments may come before the header. With any other first line
                // the rest is not read at all, since its format is unknown.
                if (tok.size() != 2 || tok[0] != "fx" || !ParseInt(tok[1], version) || version != 1) {
                    Error("header", "the first line must be \"fx 1\"");
                    return;
                }
                header = true;
                continue;
            }
            std::string_view key = tok[0];
            Open& top = stack.back();
            if (key == "end") {
                // Stray values are reported, but the block is closed anyway, so the lines after it
                // still go to the right parent.
                if (tok.size() != 1) Error("end", "takes no values");
                // The root stands for the file body and is never popped, so stack.back() stays
                // valid for the next line.
                if (stack.size() == 1) Error("end", "no block is open");
                else stack.pop_back();
                continue;
            }
            if (top.kind == Kind::Node) {
                EffectDef::Node& n = *top.node;
                if (key == "node") {
                    if (tok.size() != 2) { Error("node", "needs one name"); continue; }
                    // Growing this vector may move the earlier children, but those are closed by
                    // now and no stack entry points at them. The open nodes are n and its
                    // ancestors, which stay where they are.
                    n.children.emplace_back();
                    n.children.back().name = std::string(tok[1]);
                    stack.push_back({Kind::Node, &n.children.back(), line_});
                } else if (key == "emitter") {
                    if (tok.size() != 1) Error("emitter", "takes no values");
                    n.emitters.emplace_back();
                    stack.push_back({Kind::Emitter, &n, line_});
                } else if (key == "trail") {
                    if (tok.size() != 1) Error("trail", "takes no values");
                    if (n.trail) Error("trail", "a node holds one trail");
                    n.trail = EffectDef::Trail{};  // (emplace() trips clang on the nested defaults)
                    stack.push_back({Kind::Trail, &n, line_});
                } else if (key == "position") {
                    Floats("node.position", tok, 2, {&n.x, &n.y});
                } else if (key == "scale") {
                    Floats("node.scale", tok, 2, {&n.scaleX, &n.scaleY});
                } else if (key == "active") {
                    Bool("node.active", tok, n.active);
                } else {
                    Error("node." + std::string(key), "unknown field");
                }
            } else if (top.kind == Kind::Emitter) {
                EmitterField(top.node->emitters.back(), tok);
            } else {
                TrailField(*top.node->trail, tok);
            }
        }
        if (!header) Error("header", "the file is empty; the first line must be \"fx 1\"");
        // Starts at 1 because the root needs no "end". line_ is set back to the opening line so
        // that the message points there and not at the end of the file.
        for (size_t i = 1; i < stack.size(); ++i) {
            line_ = stack[i].line;
            Error(stack[i].kind == Kind::Node ? "node" : stack[i].kind == Kind::Emitter ? "emitter" : "trail",
                  "block is never closed with \"end\"");
        }
        // Runs after the last line because fields may come in any order, for example a burst
        // before the duration it has to fit in.
        Validate(result_.def.root, "");
    }

private:
    void Error(const std::string& field, const std::string& what) {
        result_.errors.push_back(source_ + ":" + std::to_string(line_) + ": " + field + ": " + what);
    }

    bool Floats(const std::string& field, const std::vector<std::string_view>& tok, size_t n,
                std::initializer_list<float*> outs) {
        // The first token is the field name, hence n + 1. Callers pass as many pointers as n,
        // which keeps tok[i] below in range.
        if (tok.size() != n + 1) {
            Error(field, "expected " + std::to_string(n) + " number" + (n > 1 ? "s" : ""));
            return false;
        }
        size_t i = 1;
        for (float* o : outs) {
            // Parsed into a local first, so a bad number leaves its field alone. Numbers before it
            // on the line are already stored by then.
            float v = 0;
            if (!ParseFloat(tok[i], v)) {
                Error(field, Quoted(tok[i], "is not a number"));
                return false;
            }
            *o = v;
            ++i;
        }
        return true;
    }

    // One number (min = max) or two (min, max).
    void RangeField(const std::string& field, const std::vector<std::string_view>& tok, EffectDef::Range& r) {
        if (tok.size() != 2 && tok.size() != 3) { Error(field, "expected 1 or 2 numbers"); return; }
        float lo = 0, hi = 0;
        // With a single number tok.back() is tok[1] again, so "speed 5" gives 5 to 5 and "speed 5
        // 9" gives 5 to 9.
        if (!ParseFloat(tok[1], lo) || !ParseFloat(tok.back(), hi)) { Error(field, "not a number"); return; }
        if (tok.size() == 2) hi = lo;
        if (hi < lo) { Error(field, "the maximum is below the minimum"); return; }
        r = {lo, hi};
    }

    void Bool(const std::string& field, const std::vector<std::string_view>& tok, bool& out) {
        if (tok.size() == 2 && tok[1] == "true") out = true;
        else if (tok.size() == 2 && tok[1] == "false") out = false;
        else Error(field, "expected true or false");
    }

    void Blend(const std::string& field, const std::vector<std::string_view>& tok, ParticleBlend& out) {
        if (tok.size() == 2 && tok[1] == "add") out = ParticleBlend::Add;
        else if (tok.size() == 2 && tok[1] == "normal") out = ParticleBlend::Normal;
        else Error(field, "expected add or normal");
    }

    void Image(const std::string& field, const std::vector<std::string_view>& tok, std::string& out) {
        if (tok.size() != 2) { Error(field, "expected one resource path"); return; }
        out = std::string(tok[1]);
    }

    void CurveField(const std::string& field, const std::vector<std::string_view>& tok, Curve& c) {
        // The name plus pairs makes an odd token count of at least 3: "size_over_life 0 1 1 0" has
        // five tokens and gives two keys.
        if (tok.size() < 3 || tok.size() % 2 == 0) { Error(field, "expected pairs of life and value"); return; }
        c.keys.clear();
        for (size_t i = 1; i + 1 < tok.size(); i += 2) {
            float t = 0, v = 0;
            if (!ParseFloat(tok[i], t) || !ParseFloat(tok[i + 1], v)) { Error(field, "not a number"); return; }
            // Curve::Evaluate relies on this order. Equal times are allowed and make a step: "0 1
            // 0.5 1 0.5 0 1 0" holds 1 up to and including 0.5 and 0 after it. The keys need not
            // reach 0 or 1, since Evaluate holds the end values.
            if (t < 0 || t > 1 || (!c.keys.empty() && t < c.keys.back().t)) {
                Error(field, "life must rise from 0 to 1");
                return;
            }
            c.keys.push_back({t, v});
        }
    }

    // Takes pairs under the same count and order rules as CurveField, with a colour in place of
    // the value. A repeated field replaces the earlier keys.
    void GradientField(const std::string& field, const std::vector<std::string_view>& tok, Gradient& g) {
        if (tok.size() < 3 || tok.size() % 2 == 0) { Error(field, "expected pairs of life and colour"); return; }
        g.keys.clear();
        for (size_t i = 1; i + 1 < tok.size(); i += 2) {
            float t = 0;
            Rgba c;
            if (!ParseFloat(tok[i], t)) { Error(field, Quoted(tok[i], "is not a number")); return; }
            if (!ParseColor(tok[i + 1], c)) { Error(field, Quoted(tok[i + 1], "is not a colour")); return; }
            if (t < 0 || t > 1 || (!g.keys.empty() && t < g.keys.back().t)) {
                Error(field, "life must rise from 0 to 1");
                return;
            }
            g.keys.push_back({t, c});
        }
    }

    // Values are often stored before their range is checked. That leaves no bad value behind,
    // because a reported error makes Parse drop the whole definition. A field that is not given
    // keeps its default from EffectDef.
    void EmitterField(EffectDef::Emitter& e, const std::vector<std::string_view>& tok) {
        std::string key(tok[0]);
        std::string f = "emitter." + key;
        if (key == "image") Image(f, tok, e.image);
        else if (key == "blend") Blend(f, tok, e.blend);
        else if (key == "duration") {
            if (Floats(f, tok, 1, {&e.duration}) && e.duration <= 0) Error(f, "must be above 0");
        } else if (key == "loop") Bool(f, tok, e.loop);
        else if (key == "delay") {
            if (Floats(f, tok, 1, {&e.delay}) && e.delay < 0) Error(f, "must not be negative");
        } else if (key == "rate") {
            if (Floats(f, tok, 1, {&e.rate}) && e.rate < 0) Error(f, "must not be negative");
        } else if (key == "burst") {
            EffectDef::Burst b;
            if (tok.size() != 3 || !ParseFloat(tok[1], b.time) || !ParseInt(tok[2], b.count)) {
                Error(f, "expected a time and a whole count");
            } else if (b.time < 0 || b.count < 0) {
                Error(f, "time and count must not be negative");
            } else {
                // Keeps the bursts sorted by time whatever their order in the file. The <= places
                // a burst after those of the same time, so equal ones stay in file order.
                auto it = e.bursts.begin();
                while (it != e.bursts.end() && it->time <= b.time) ++it;
                e.bursts.insert(it, b);
            }
        } else if (key == "max") {
            // 0 is refused here because it is the default that means the size is worked out;
            // leaving the field out is the way to ask for that.
            if (tok.size() != 2 || !ParseInt(tok[1], e.max) || e.max < 1 || e.max > 100000)
                Error(f, "expected a whole number from 1 to 100000");
        } else if (key == "lifetime") {
            RangeField(f, tok, e.lifetime);
            // Checking the minimum is enough, as RangeField refuses a maximum below it.
            if (e.lifetime.min <= 0) Error(f, "must be above 0");
        } else if (key == "speed") RangeField(f, tok, e.speed);
        else if (key == "direction") Floats(f, tok, 1, {&e.direction});
        else if (key == "spread") Floats(f, tok, 1, {&e.spread});
        else if (key == "radius") {
            if (Floats(f, tok, 1, {&e.radius}) && e.radius < 0) Error(f, "must not be negative");
        } else if (key == "gravity") Floats(f, tok, 2, {&e.gravityX, &e.gravityY});
        else if (key == "drag") {
            if (Floats(f, tok, 1, {&e.drag}) && e.drag < 0) Error(f, "must not be negative");
        } else if (key == "rotation") RangeField(f, tok, e.rotation);
        else if (key == "spin") RangeField(f, tok, e.spin);
        else if (key == "align") Bool(f, tok, e.align);
        else if (key == "size") {
            RangeField(f, tok, e.size);
            if (e.size.min < 0) Error(f, "must not be negative");
        } else if (key == "size_over_life") CurveField(f, tok, e.sizeOverLife);
        else if (key == "color") {
            if (tok.size() < 2) { Error(f, "expected one or more colours"); return; }
            // Collected apart and then moved in, so the given colours replace the default one
            // instead of joining it.
            std::vector<Rgba> cs;
            for (size_t i = 1; i < tok.size(); ++i) {
                Rgba c;
                if (!ParseColor(tok[i], c)) { Error(f, Quoted(tok[i], "is not a colour")); return; }
                cs.push_back(c);
            }
            e.colors = std::move(cs);
        } else if (key == "color_over_life") GradientField(f, tok, e.colorOverLife);
        else Error(f, "unknown field");
    }

    void TrailField(EffectDef::Trail& t, const std::vector<std::string_view>& tok) {
        std::string key(tok[0]);
        std::string f = "trail." + key;
        if (key == "image") Image(f, tok, t.image);
        else if (key == "blend") Blend(f, tok, t.blend);
        else if (key == "time") {
            if (Floats(f, tok, 1, {&t.time}) && t.time <= 0) Error(f, "must be above 0");
        } else if (key == "width") {
            if (Floats(f, tok, 2, {&t.widthStart, &t.widthEnd}) && (t.widthStart < 0 || t.widthEnd < 0))
                Error(f, "must not be negative");
        } else if (key == "min_distance") {
            if (Floats(f, tok, 1, {&t.minDistance}) && t.minDistance < 0) Error(f, "must not be negative");
        } else if (key == "points") {
            // At least 2, since a trail needs two points to span a length.
            if (tok.size() != 2 || !ParseInt(tok[1], t.points) || t.points < 2 || t.points > 4096)
                Error(f, "expected a whole number from 2 to 4096");
        } else if (key == "emitting") Bool(f, tok, t.emitting);
        else if (key == "color_over_life") GradientField(f, tok, t.colorOverLife);
        else Error(f, "unknown field");
    }

    // Checks what a single line cannot show. where is the path of child names down to n, such as
    // "flash/spark/", and stands in for a line number in the messages; it is empty for the root.
    void Validate(const EffectDef::Node& n, const std::string& where) {
        for (auto& e : n.emitters) {
            if (e.image.empty()) {
                result_.errors.push_back(source_ + ": " + where + "emitter.image: missing");
            }
            for (auto& b : e.bursts)
                if (b.time >= e.duration)
                    result_.errors.push_back(source_ + ": " + where + "emitter.burst: time " + std::to_string(b.time) +
                                             " is not inside the duration");
        }
        if (n.trail && n.trail->image.empty()) result_.errors.push_back(source_ + ": " + where + "trail.image: missing");
        for (auto& c : n.children) Validate(c, where + c.name + "/");
    }

    const std::string& source_;
    EffectParser::Result& result_;
    int line_ = 0;
};

// Looks up the pictures of a node and then of its children. A picture used by two emitters and not
// found is listed twice, once per use.
void CheckImages(const EffectDef::Node& n, const std::string& source, std::vector<std::string>& out) {
    auto check = [&](const std::string& field, const std::string& path) {
        if (!Resources::Find(path)) out.push_back(source + ": " + field + " \"" + path + "\" not found");
    };
    for (auto& e : n.emitters) check("emitter.image", e.image);
    if (n.trail) check("trail.image", n.trail->image);
    for (auto& c : n.children) CheckImages(c, source, out);
}

}  // namespace

EffectParser::Result EffectParser::Parse(std::string_view text, const std::string& source) {
    Result r;
    Reader(source, r).Run(text);
    // A half-read tree is never handed out: callers get either the complete definition or a
    // default one with an empty root.
    if (!r.errors.empty()) r.def = EffectDef{};
    return r;
}

EffectParser::Result EffectParser::Load(const std::string& path) {
    auto file = Resources::Find(path);
    auto text = file ? ReadFile(*file) : std::nullopt;
    Result r;
    if (!text) {
        r.errors.push_back(path + ": effect: resource not found");
    } else {
        r = Parse(*text, path);
        // Skipped after errors, because the tree is empty by then and has no pictures to look up.
        if (r.errors.empty()) CheckImages(r.def.root, path, r.missingImages);
    }
    size_t slash = path.find_last_of('/');
    // Set after Parse, which replaces the whole result. The text cannot name the root, so it takes
    // the last part of the path: Effect/Bom becomes Bom. This also happens when loading failed.
    r.def.root.name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (auto& e : r.errors) Log::Error("Effect " + e);
    if (!r.errors.empty()) Log::Error("Effect " + path + ": shown empty");
    // A missing picture leaves the definition in place, so this is a warning and not an error.
    for (auto& m : r.missingImages) Log::Warning("Effect " + m + "; drawn untextured");
    return r;
}

}  // namespace engine
