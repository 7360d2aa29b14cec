// Runs a fuzz target without libFuzzer: every seed file given on the command
// line, then a fixed number of seeded mutations of them (byte flips, inserts,
// cuts, splices), so the run is the same on every machine and fits in a test.
//   fuzz_<name> [--runs N] [--seconds S] FILE_OR_FOLDER...
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The target linked with this driver defines this function; the driver ignores its return value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
// The generator only shifts and xors its state, so the start value must not be zero: zero would
// stay zero forever.
uint64_t state = 0x9E3779B97F4A7C15ull;
uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}
// A number from 0 to n - 1, and 0 for n = 0, where the modulo would divide by zero.
size_t below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(next() % n); }

// Works on its own copy, so the seeds stay unchanged. The list of seeds must not be empty, because
// the splice picks from it; main sees to that.
std::string mutate(std::string s, const std::vector<std::string>& seeds) {
    // Pieces that random bytes would rarely form: separators and brackets, and numbers past common
    // limits, such as 1e309 for double and 4294967296 for 32 bits.
    static const char* const tokens[] = {"\t", "\n", "\r", "=", ",", "|", "{", "}", "[", "]", "\"", ":", "-1",
                                         "1e309", "4294967296", "99999999999999999999", "nan", "inf", "tarnwell",
                                         "\xe4\xbd\xa0", "\xef\xbb\xbf", "{0}", "{", "0", ""};
    // One to four edits are stacked; some of them do nothing when the text is empty.
    int edits = 1 + static_cast<int>(below(4));
    for (int e = 0; e < edits; ++e) {
        switch (below(6)) {
            case 0:
                if (!s.empty()) s[below(s.size())] = static_cast<char>(next());
                break;
            case 1: s.insert(below(s.size() + 1), tokens[below(sizeof tokens / sizeof *tokens)]); break;
            case 2:
                // erase stops at the end of the string, so a count that reaches past it is fine.
                if (!s.empty()) s.erase(below(s.size()), 1 + below(16));
                break;
            case 3: s.resize(below(s.size() + 1)); break;
            case 4: {
                const std::string& o = seeds[below(seeds.size())];
                // Splices in up to 64 bytes from a random place in a seed, which may be the one
                // being mutated.
                if (!o.empty()) s.insert(below(s.size() + 1), o.substr(below(o.size()), 1 + below(64)));
                break;
            }
            case 5: {
                size_t at = below(s.size() + 1);
                // Inserts a run of one to eight copies of a byte already in the text, or of 'x'
                // when there is none.
                s.insert(at, std::string(1 + below(8), s.empty() ? 'x' : s[below(s.size())]));
                break;
            }
        }
    }
    return s;
}

void add(const std::filesystem::path& p, std::vector<std::string>& seeds) {
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) {
        std::vector<std::filesystem::path> files;
        for (auto& e : std::filesystem::directory_iterator(p, ec))
            if (e.is_regular_file()) files.push_back(e.path());
        // Directory order is unspecified, so sorting decides which 40 files are used and in which
        // order.
        std::sort(files.begin(), files.end());
        // A few files of a large folder are seeds enough.
        for (size_t i = 0; i < files.size() && i < 40; ++i) add(files[i], seeds);
        return;
    }
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // Files above 1 MiB are left out, which keeps each mutation quick.
    if (ss.str().size() <= (1u << 20)) seeds.push_back(ss.str());
}
}  // namespace

int main(int argc, char** argv) {
    long runs = 2000;
    double seconds = 20;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        // An option counts only with a value behind it; as the last argument it is taken for a
        // path.
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
        else add(argv[i], seeds);
    }
    // Without any seed, one empty text takes its place, so the picks below have something to
    // index.
    if (seeds.empty()) seeds.emplace_back();
    for (const std::string& s : seeds) LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    // The clock starts after the seeds have run, so they do not use up the time limit.
    auto start = std::chrono::steady_clock::now();
    long done = 0;
    for (; done < runs; ++done) {
        // The limit is checked between inputs, so an input that is already running is not
        // interrupted.
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) break;
        std::string in = mutate(seeds[below(seeds.size())], seeds);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(in.data()), in.size());
    }
    std::printf("%zu seeds, %ld mutations, no fault\n", seeds.size(), done);
    return 0;
}
