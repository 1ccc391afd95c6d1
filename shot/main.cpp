#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "shot/ShotRun.h"

// bodelab-shot SCRIPT OUTDIR: runs the program headless with a key script and writes pictures.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bodelab-shot SCRIPT OUTDIR\n");
        return 2;
    }
    const std::string scriptPath = argv[1];
    const auto cannotRead = [&scriptPath](const char* why) {
        std::fprintf(stderr, "bodelab-shot: cannot read %s%s\n", scriptPath.c_str(), why);
        return 2;
    };
    // A folder opens like a file and reads as an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(scriptPath, ec)) {
        return cannotRead(": it is a folder");
    }
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        return cannotRead("");
    }
    try {
        shell::ShotOptions options;
        options.outDir = std::filesystem::path(argv[2]);
        options.keepShots = false;
        const shell::ShotResult result = shell::runShotScript(in, options);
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
