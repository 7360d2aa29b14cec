/*
 * Parses a text script into timed commands and replays them against a clock given by the caller.
 * Parse skips faulty lines, reporting them when asked, and sorts the rest by time; TakeDue then
 * moves a cursor through the sorted list, so each command comes out once. Pointer and back
 * commands go into the Input queue, while screenshots and quits are returned for the caller to
 * carry out.
 */
#include "engine/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/Input.h"
#include "engine/Resources.h"

namespace engine {

namespace {
bool parseNumber(const std::string& s, double& out) {
    // The whole word must be a number, so "12px" is refused because parsing stops before its end.
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// A script longer than a day of game time is a typo, not a session.
constexpr double kMaxScriptMs = 24.0 * 3600.0 * 1000.0;
constexpr float kMaxCoordinate = 100000.0f;
}  // namespace

InputScript InputScript::Parse(const std::string& text, std::vector<std::string>* errors) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (errors) errors->push_back("line " + std::to_string(lineNo) + ": " + why);
    };
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so reported numbers match the text.
        ++lineNo;
        // Everything from the first # on is dropped, even inside a word, so a file name cannot
        // contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::vector<std::string> words;
        for (std::string w; ls >> w;) words.push_back(w);
        if (words.empty()) continue;
        Command c;
        // A negated comparison is not needed for NaN here, since parseNumber has already refused
        // it.
        if (!parseNumber(words[0], c.atMs) || c.atMs < 0) { fail("bad time \"" + words[0] + "\""); continue; }
        if (c.atMs > kMaxScriptMs) { fail("time \"" + words[0] + "\" is past 24 hours"); continue; }
        if (words.size() < 2) { fail("missing command"); continue; }
        const std::string& verb = words[1];
        if (verb == "screenshot") {
            if (words.size() != 3) { fail("screenshot takes one file name"); continue; }
            c.kind = Command::Kind::Screenshot;
            c.file = words[2];
        } else if (verb == "quit") {
            c.kind = Command::Kind::Quit;
        } else if (verb == "back") {
            c.kind = Command::Kind::Back;
        } else {
            if (verb == "tap") c.kind = Command::Kind::Tap;
            else if (verb == "press") c.kind = Command::Kind::Press;
            else if (verb == "move") c.kind = Command::Kind::Move;
            else if (verb == "release") c.kind = Command::Kind::Release;
            else { fail("unknown command \"" + verb + "\""); continue; }
            double x, y;
            if (words.size() != 4 || !parseNumber(words[2], x) || !parseNumber(words[3], y)) {
                fail(verb + " takes x and y");
                continue;
            }
            // The limit applies to both signs, so negative positions such as -50 are allowed.
            if (std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate) {
                fail(verb + ": coordinates out of range");
                continue;
            }
            c.x = static_cast<float>(x);
            c.y = static_cast<float>(y);
        }
        script.commands_.push_back(c);
    }
    // The cursor in TakeDue relies on this order. The sort is stable so that commands with equal
    // times keep their order in the text: a press and a release both at 100 stay press first.
    std::stable_sort(script.commands_.begin(), script.commands_.end(),
                     [](const Command& a, const Command& b) { return a.atMs < b.atMs; });
    return script;
}

bool InputScript::Load(const std::string& file, InputScript& out, std::vector<std::string>* errors) {
    std::error_code ec;
    // With the error code this check does not throw; a path that does not exist gives false and is
    // left to ReadFile.
    if (std::filesystem::is_directory(file, ec)) {
        if (errors) errors->push_back(file + " is a folder, not an input script");
        return false;
    }
    auto text = ReadFile(file, 4u << 20);
    if (!text) {
        if (errors) errors->push_back("cannot read " + file);
        return false;
    }
    // The whole object is replaced, cursor included, so a reused script starts from its beginning.
    // The result is true even if some lines were skipped, so callers who care must look at the
    // errors.
    out = Parse(*text, errors);
    return true;
}

std::vector<InputScript::Command> InputScript::TakeDue(double nowMs) {
    std::vector<Command> rest;
    // With commands at 0, 50 and 100, a call at 60 takes the first two and leaves next_ at 2; a
    // later call at 100 takes the third. After a long frame all overdue commands come out
    // together, in order.
    while (next_ < commands_.size() && commands_[next_].atMs <= nowMs) {
        const Command& c = commands_[next_++];
        using K = Command::Kind;
        using T = PointerEvent::Type;
        switch (c.kind) {
            case K::Tap:
                // Both events enter the queue together, so a tap has no duration.
                Input::Queue({T::Down, c.x, c.y});
                Input::Queue({T::Up, c.x, c.y});
                break;
            case K::Press: Input::Queue({T::Down, c.x, c.y}); break;
            case K::Move: Input::Queue({T::Move, c.x, c.y}); break;
            case K::Release: Input::Queue({T::Up, c.x, c.y}); break;
            case K::Back: Input::QueueBackKey(); break;
            // These need the host, so they are handed back in script order.
            case K::Screenshot:
            case K::Quit: rest.push_back(c); break;
        }
    }
    return rest;
}

}  // namespace engine
