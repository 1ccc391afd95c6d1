#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "shot/ShotRun.h"

// bodelab-shot SCRIPT OUTDIR: runs the program headless with a key script and writes pictures.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bodelab-shot SCRIPT OUTDIR\n");
        return 2;
    }
    const std::string scriptPath = argv[1];
    std::ifstream in(scriptPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "bodelab-shot: cannot read %s\n", scriptPath.c_str());
        return 2;
    }
    try {
        shell::ShotOptions options;
        options.outDir = std::filesystem::path(argv[2]);
        const shell::ShotResult result = shell::runShotScript(text.str(), options);
        if (result.exitStatus == 2) {
            std::fprintf(stderr, "bodelab-shot: %s: %s\n", scriptPath.c_str(),
                         result.message.c_str());
        } else if (result.exitStatus != 0) {
            std::fprintf(stderr, "bodelab-shot: %s\n", result.message.c_str());
        }
        return result.exitStatus;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bodelab-shot: the program failed: %s\n", e.what());
        return 1;
    }
}
