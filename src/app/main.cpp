#include <cstdio>
#include "app/FrameLoop.h"
#include "app/Options.h"

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "Rallodex: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(optionsHelp(), stdout);
        return 0;
    }
    return runGame(options.fullScreen);
}
