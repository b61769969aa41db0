/*
 * Turns the program's arguments into an Options record, or into one error text at the first
 * argument it can't accept. One pass over argv splits a "--name=value" word, then an if-chain
 * finds the option and fetches its value through small helpers that write the error themselves and
 * give false. Number ranges are checked as each option is met; pairs that exclude each other are
 * checked after the pass, so their order doesn't matter. After a failure the record keeps what was
 * parsed before it.
 */
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/NumberText.h"
#include "engine/platform/Options.h"
#include "engine/platform/Script.h"

namespace vk {
namespace {

// Accepts the text only if all of it is one number: from_chars stops at the first character it
// can't use, so "12abc" parses as 12 but leaves ptr short of end. Empty text, a leading space or
// '+', and a value too large for T fail as well.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

constexpr int kLargestSide = 16384;  // pixels; larger than any display, and than a texture may be

// For "1920x1080" the first 'x' is at index 4, giving "1920" and "1080"; "1920x" fails because its
// second part is empty. w and h may already be overwritten when this returns false.
bool parseSize(std::string_view text, int& w, int& h) {
    std::size_t x = text.find('x');
    return x != std::string_view::npos && parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) &&
           w > 0 && h > 0 && w <= kLargestSide && h <= kLargestSide;
}

}  // namespace

// Kept by hand beside parseCommandLine: a new option or a changed choice has to be entered in
// both.
const char* commandLineHelp() {
    return "usage: vornik [options]\n"
           "  (no options)                  play, from the first scene, in a window\n"
           "  --headless                    run without window or audio device, at a fixed 60 frames per second\n"
           "  --scene NAME                  start at that scene (the first scene's persistent objects are made first)\n"
           "  --floor N --deviant ID        set the current floor and deviant id before the first scene loads\n"
           "  --seed N                      seed the random draws\n"
           "  --language CODE               0 CNS, 1 CNT, 2 ENG, 3 JPY\n"
           "  --script FILE                 a scripted session; '-' reads standard input\n"
           "  --trace                       write events as JSON lines to standard output\n"
           "  --seconds S | --frames N      stop after this much game time (headless: else at the script's end)\n"
           "  --screenshot FILE.png         write the last frame (works headless)\n"
           "  --size WxH                    window or offscreen size, default 1280x720\n"
           "  --fullscreen                  start in full screen (F11 or Alt+Enter toggles it)\n"
           "  --touch-buttons auto|on|off   the on-screen buttons: shown once the screen is touched (auto), always or never\n"
           "  --save-dir DIR | --no-save    where the save record lives, or keep it in memory only\n"
           "  --set NAME=VALUE              set an option for this run (repeatable): captions, reduce-flashing,\n"
           "                                large-text, run-timer =on|off; a control ROW.SLOT=PATH|none, ROW one of\n"
           "                                move-left move-right run interact spray pause, SLOT key1 key2 pad1 pad2\n"
           "                                (e.g. --set captions=on --set interact.key2=<Keyboard>/q)\n"
           "  --help                        show this text\n"
           "  --version                     show the version\n"
           "A value may also follow its option after '=': --size=1920x1080\n";
}

bool parseCommandLine(int argc, const char* const* argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // "--name=value" is "--name value" in one word.
        std::optional<std::string_view> attached;
        // Cuts at the first '=', so "--set=captions=on" becomes "--set" with the value
        // "captions=on". In "--set captions=on" the second word is taken by value() and never
        // reaches this test.
        if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            attached = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Takes the attached value if there is one, else the next word of argv, whatever it looks
        // like; "--script -" depends on that. Advancing i makes the loop skip the word taken.
        auto value = [&](std::string_view& out) {
            if (attached ? attached->empty() : i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = attached ? *attached : std::string_view(argv[++i]);
            return true;
        };
        // A switch refuses an attached value, so "--trace=off" is an error and does not turn
        // tracing on.
        auto flag = [&](bool& out) {
            if (attached) {
                error = std::string(arg) + " takes no value";
                return false;
            }
            return out = true;
        };
        auto bad = [&](std::string_view v, std::string_view expected) {
            error = std::string(arg) + ": expected " + std::string(expected) + ", got \"" + std::string(v) + "\"";
            return false;
        };
        std::string_view v;
        // --help and --version only set their flags: the rest of the line is still parsed, and a
        // bad argument after them still fails.
        if (arg == "--headless") { if (!flag(o.headless)) return false; }
        else if (arg == "--trace") { if (!flag(o.trace)) return false; }
        else if (arg == "--help" || arg == "-h") { if (!flag(o.help)) return false; }
        else if (arg == "--version") { if (!flag(o.version)) return false; }
        else if (arg == "--no-save") { if (!flag(o.noSave)) return false; }
        else if (arg == "--fullscreen") { if (!flag(o.fullScreen)) return false; }
        else if (arg == "--scene") { if (!value(v)) return false; o.scene = v; }
        else if (arg == "--script") { if (!value(v)) return false; o.script = v; }
        else if (arg == "--screenshot") { if (!value(v)) return false; o.screenshot = v; }
        else if (arg == "--save-dir") { if (!value(v)) return false; o.saveDir = v; }
        else if (arg == "--set") { if (!value(v)) return false; o.sets.emplace_back(v); }
        else if (arg == "--touch-buttons") {
            if (!value(v)) return false;
            if (v != "auto" && v != "on" && v != "off") return bad(v, "auto, on or off");
            o.touchButtons = v;
        }
        else if (arg == "--floor" || arg == "--deviant" || arg == "--language") {
            // The three options share one integer parse, then each has its own range. "-1" does
            // parse, and is turned away by the lower bounds below.
            if (!value(v)) return false;
            int n = 0;
            if (!parseNumber(v, n)) return bad(v, "an integer");
            if (arg == "--floor" && (n < 1 || n > 13)) return bad(v, "a floor from 1 to 13");
            if (arg == "--deviant" && (n < 0 || n > 45)) return bad(v, "a deviant id from 0 to 45");
            if (arg == "--language" && (n < 0 || n > 3)) return bad(v, "a language code from 0 to 3");
            (arg == "--floor" ? o.floor : arg == "--deviant" ? o.deviant : o.language) = n;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            // Unsigned, so from_chars refuses a minus sign and "-1" is an error, not a huge
            // wrapped seed.
            unsigned long long n = 0;
            if (!parseNumber(v, n)) return bad(v, "a non-negative integer");
            o.seed = n;
        } else if (arg == "--seconds") {
            if (!value(v)) return false;
            // Shares the limit of script times, kLongestScript; the message spells that number
            // out, so change both together.
            const std::optional<double> s = parseNumberInRange(v, 0, kLongestScript);
            if (!s) return bad(v, "a number of seconds from 0 to 1000000");
            o.seconds = *s;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            long long n = 0;
            if (!parseNumber(v, n) || n < 0) return bad(v, "a number of frames");
            o.frames = n;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!parseSize(v, o.width, o.height)) return bad(v, "WIDTHxHEIGHT, each from 1 to " + std::to_string(kLargestSide));
        } else {
            // Quotes argv[i] because arg has lost everything from '=' on.
            error = "unknown argument \"" + std::string(argv[i]) + "\" (see --help)";
            return false;
        }
    }
    // Tests whether each was given, not its value: "--seconds 0 --frames 5" is refused too.
    if (o.seconds && o.frames) {
        error = "--seconds and --frames exclude each other";
        return false;
    }
    if (o.noSave && !o.saveDir.empty()) {
        error = "--save-dir and --no-save exclude each other";
        return false;
    }
    return true;
}

}  // namespace vk
