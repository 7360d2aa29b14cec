/*
 * Parses the command line, then prints usage or runs the app.
 */
#include <cstdio>
#include <string>

#include "app/App.h"

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    // Requested help counts as success: stdout and 0, not stderr and 2.
    if (options.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    return app::Run(options);
}
