/*
 * Runs the program against a headless backend, driven by a script of key presses, picture requests
 * and shots. The backend pulls the steps one at a time and schedules each at its tick; a shot step
 * captures the page and the text log, writes them out, or both, as the options ask. Tones go to
 * their file as they come. The result owns the backend, program and text log, so they outlive the
 * run, while the callbacks into local objects serve only during it.
 */
#include "shot/ShotRun.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/Ticks.h"
#include "png/GrabFiles.h"
#include "png/PngEncoder.h"
#include "shell/Startup.h"
#include "shot/NewFile.h"
#include "shot/ShotScript.h"

namespace shot {
namespace {

bool writeText(const std::filesystem::path& path, const std::string& text) {
    return writeNewFile(path, text);
}

// Copies the pixels, so a kept shot does not change as the program draws on.
Shot capture(const state::Program& p, const graphics::TextLog& log, const std::string& name,
             std::int64_t tick) {
    const auto& pixels = p.page.attributes();
    return Shot{name, tick, std::vector<std::uint8_t>(pixels.begin(), pixels.end()),
                p.page.backgroundEga(), log.records()};
}

// A script that can be read twice (a file, a string) is read through once before it runs, so a
// bad line runs nothing; a pipe is only read as it runs.
std::optional<ScriptError> errorOfWholeScript(std::istream& script) {
    // tellg gives -1 on a stream that cannot tell its position, and then the check is left to the
    // run itself.
    const auto start = script.tellg();
    if (start == std::istream::pos_type(-1)) {
        return std::nullopt;
    }
    ShotScriptReader reader(script);
    while (reader.next()) {
    }
    // Reading to the end leaves the stream in a failed state in which seekg would do nothing, so
    // the state is cleared first. The run then starts where this check did.
    script.clear();
    script.seekg(start);
    return reader.error();
}

// tones.txt, a line written as each tone comes, so that a long run keeps none of them.
class ToneFile {
  public:
    explicit ToneFile(const std::filesystem::path& path) : path_(path) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        file_ = std::fopen(path.c_str(), "wb");
        failed_ = file_ == nullptr;
    }
    ~ToneFile() {
        // close() sets file_ to null, so the file is not closed twice. Without a close() the lines
        // written so far stay on disk.
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    ToneFile(const ToneFile&) = delete;
    ToneFile& operator=(const ToneFile&) = delete;

    void add(const platform::ToneRecord& tone) {
        if (file_ != nullptr) {
            const std::string line = toneLogText({&tone, 1});
            // After the first short write no further line is attempted.
            failed_ = failed_ || std::fwrite(line.data(), 1, line.size(), file_) != line.size();
        }
    }
    // False when a line could not be written; a file not written whole is removed.
    bool close() {
        if (file_ != nullptr) {
            // fclose stands first so that it runs even after a failed write; it can itself report
            // a failure when buffered lines are flushed.
            failed_ = std::fclose(file_) != 0 || failed_;
            file_ = nullptr;
        }
        if (failed_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
        return !failed_;
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

} // namespace

// Points outside the page read as 0. Pixels lie row by row: on a page 640 wide, x 3, y 2 is
// element 2 * 640 + 3 = 1283.
std::uint8_t Shot::attribute(int x, int y) const {
    if (x < 0 || y < 0 || x >= graphics::PageWidth || y >= graphics::PageHeight) {
        return 0;
    }
    return attributes.at(static_cast<std::size_t>(y * graphics::PageWidth + x));
}

std::string Shot::textLogText() const {
    return shot::textLogText(textLog);
}

// With duplicate names the first shot wins; null means no such name. The pointer holds only as
// long as shots is not changed.
const Shot* ShotResult::findShot(std::string_view name) const {
    for (const Shot& s : shots) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

std::string ShotResult::tonesText() const {
    return toneLogText(tones);
}

// One line per record, with font and mode for Text alone: a text at y 20, x 60 in attribute 7,
// font 31, mode 1 begins "text 20 60 7 31 1", and the quoted string follows.
std::string textLogText(const std::vector<graphics::TextRecord>& log) {
    std::string out;
    for (const graphics::TextRecord& r : log) {
        const std::string where = std::to_string(r.rowOrY) + ' ' + std::to_string(r.columnOrX) +
                                  ' ' + std::to_string(r.attribute);
        switch (r.kind) {
        case graphics::TextRecord::Kind::Print:
            out += "print " + where;
            break;
        case graphics::TextRecord::Kind::Cell:
            out += "cell " + where;
            break;
        case graphics::TextRecord::Kind::Text:
            out += "text " + where + ' ' + std::to_string(r.font) + ' ' + std::to_string(r.mode);
            break;
        }
        out += " \"" + r.text + "\"\n";
    }
    return out;
}

// ToneFile passes one record at a time and tonesText the whole list, so both give the same line
// format.
std::string toneLogText(std::span<const platform::ToneRecord> tones) {
    std::string out;
    for (const platform::ToneRecord& t : tones) {
        out += std::to_string(t.tick) + ' ' + std::to_string(t.frequencyHz) + ' ' +
               std::to_string(t.durationTicks) + '\n';
    }
    return out;
}

ShotResult runShotScript(std::istream& script, ShotOptions options) {
    ShotResult result;
    const auto badScript = [&result](const ScriptError& e) {
        result.exitStatus = 2;
        result.message = "line " + std::to_string(e.line) + ": " + e.message;
    };
    // Checked before the directory is made, so a bad line in a script that can be read twice
    // leaves nothing on disk.
    if (const auto error = errorOfWholeScript(script)) {
        badScript(*error);
        return result;
    }
    if (options.outDir) {
        std::error_code ec;
        std::filesystem::create_directories(*options.outDir, ec);
        if (ec) {
            result.exitStatus = 1;
            result.message = "cannot make " + options.outDir->string() + ": " + ec.message();
            return result;
        }
    }

    // Held by pointer because the program keeps a reference to the backend and the page a pointer
    // to the log; their addresses stay the same when the result is moved.
    result.backend = std::make_unique<platform::HeadlessBackend>();
    platform::HeadlessBackend& backend = *result.backend;
    result.program = std::make_unique<state::Program>(backend);
    state::Program& program = *result.program;
    result.textLog = std::make_unique<graphics::TextLog>();
    const graphics::TextLog& textLog = *result.textLog;
    program.page.setTextSink(result.textLog.get());

    // Keeps the first failure and does not replace the status 2 of a bad script. The run goes on
    // after a failed write.
    const auto fileFailed = [&result](const std::filesystem::path& path) {
        if (result.exitStatus == 0) {
            result.exitStatus = 1;
            result.message = "cannot write " + path.string();
        }
    };
    std::optional<ToneFile> toneFile;
    if (options.outDir) {
        toneFile.emplace(*options.outDir / "tones.txt");
    }
    backend.onTone(
        [&toneFile](const platform::ToneRecord& tone) {
            if (toneFile) {
                toneFile->add(tone);
            }
        },
        options.keepTones);
    // The tick is the one the script asked for, not the backend's clock. The atShot callback runs
    // after the shot is kept and before its files are written.
    const auto takeShot = [&result, &program, &textLog, &options,
                           &fileFailed](const std::string& name, std::int64_t tick) {
        if (options.keepShots) {
            result.shots.push_back(capture(program, textLog, name, tick));
        }
        if (options.atShot) {
            options.atShot(name);
        }
        if (options.outDir) {
            const auto picture = *options.outDir / (name + ".png");
            const auto text = *options.outDir / (name + ".txt");
            if (!writeNewFile(picture, png::encodePage(program.canvas))) {
                fileFailed(picture);
            }
            if (!writeText(text, textLogText(textLog.records()))) {
                fileFailed(text);
            }
        }
    };
    ShotScriptReader reader(script);
    // Returning false ends the feed. A script that ends normally lets the run last until the
    // reader's last tick; a bad line, found here when a pipe is read, ends it at the current time.
    backend.feedFrom([&] {
        std::optional<ScriptStep> step = reader.next();
        if (!step) {
            if (reader.error()) {
                badScript(*reader.error());
                backend.endAfter(backend.nowMicros());
            } else {
                backend.endAfter(platform::ticksToMicros(reader.tick()));
            }
            return false;
        }
        const std::int64_t at = platform::ticksToMicros(step->tick);
        if (step->kind == ScriptStep::Kind::Press) {
            backend.pressAt(at, std::move(step->key));
        } else if (step->kind == ScriptStep::Kind::Picture) {
            backend.requestPictureAt(at);
        } else {
            // The action holds takeShot by reference but owns its name, since the step is gone by
            // the time it runs.
            backend.actAt(at, [&takeShot, name = std::move(step->shotName), tick = step->tick] {
                takeShot(name, tick);
            });
        }
        return true;
    });
    // A picture that cannot be saved is reported on stderr and to the program; the exit status
    // stays as it is.
    if (options.pictureDir) {
        program.machine.setPictureSaver([dir = *options.pictureDir](const graphics::Canvas& page) {
            const png::SavedGrab grab = png::saveGrab(page, dir);
            if (!grab.saved()) {
                std::fprintf(stderr, "bodelab-shot: %s\n", grab.failure().c_str());
            }
            return grab.saved();
        });
        program.machine.setFileSaver(
            [dir = *options.pictureDir](std::string_view extension, std::string_view bytes) {
                const png::SavedGrab saved = png::saveGrabFile(dir, extension, bytes);
                if (!saved.saved()) {
                    std::fprintf(stderr, "bodelab-shot: %s\n", saved.failure().c_str());
                }
                return saved.saved();
            });
    }
    program.measuring = options.measure;
    for (const CheckPointPress& press : options.checkPointPresses) {
        backend.pressAtCheckPoint(press.checkPoint, press.key);
    }

    // A Shutdown unwinds the program from wherever it is and is an expected end: the results are
    // still gathered, but programEnded is not set. Other exceptions pass through to the caller.
    try {
        if (options.program) {
            options.program(program);
        } else {
            shell::runBodelab(program);
        }
        result.programEnded = true;
    } catch (const platform::Shutdown&) {
    }
    // Both calls come before the logs are read and the tone file is closed, so late tones and
    // shots still count. Shots scheduled past the program's end show the page as it was left.
    program.machine.drainTones();
    backend.runRemainingActions();

    result.tones = backend.toneLog();
    result.checkPoints = backend.checkPoints();
    // The backend outlives the run in the result; the file does not.
    backend.onTone({}, options.keepTones);
    // Closing can be the first sign of a full disk, so its result counts like that of any other
    // file.
    if (toneFile && !toneFile->close()) {
        fileFailed(toneFile->path());
    }
    return result;
}

// A string stream can be rewound, so a script passed this way is checked whole before it runs.
ShotResult runShotScript(std::string_view script, ShotOptions options) {
    std::istringstream in{std::string(script)};
    return runShotScript(in, std::move(options));
}

} // namespace shot
