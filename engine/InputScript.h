#pragma once
#include <string>
#include <vector>

namespace engine {

// A replayable script of timed pointer events and screenshots, in design
// coordinates. One command per line; '#' starts a comment:
//   <ms> tap <x> <y>        press and release at one point
//   <ms> press <x> <y>
//   <ms> move <x> <y>
//   <ms> release <x> <y>
//   <ms> screenshot <file>  saves the frame drawn at that time
//   <ms> back               the back key (Escape on the desktop)
//   <ms> quit               ends the run
// <ms> is game time since start-up; lines may come in any order.
class InputScript {
public:
    struct Command {
        double atMs = 0;
        enum class Kind { Tap, Press, Move, Release, Screenshot, Quit, Back } kind = Kind::Tap;
        float x = 0, y = 0;
        std::string file;
    };

    // Parses a script; bad lines are reported in `errors` ("line 3: ...") and skipped.
    static InputScript Parse(const std::string& text, std::vector<std::string>* errors = nullptr);
    static bool Load(const std::string& file, InputScript& out, std::vector<std::string>* errors = nullptr);

    // Pointer commands due at or before `nowMs` are queued as input; screenshot
    // commands due are returned for the host to save after drawing.
    std::vector<Command> TakeDue(double nowMs);
    bool finished() const { return next_ >= commands_.size(); }
    double lastTimeMs() const { return commands_.empty() ? 0 : commands_.back().atMs; }
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
    size_t next_ = 0;
};

}  // namespace engine
