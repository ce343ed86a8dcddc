/*
 * Turns the words of a game command line into RunOptions, or into an error text with no options at
 * all. ParseRunOptions walks the words once from left to right. Before it takes a value it checks
 * that one follows, and the helpers then check its form. The first word it cannot accept ends the
 * parse, so a caller gets either a full set of options or one message.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "net/SiteSettings.h"

namespace zintra {
namespace {

// The whole text must be the number: "12" is accepted, while "12x" stops at the x and is refused.
// from_chars also refuses an empty text, a leading space or plus sign, and a number too large for
// the type. On such errors the value is left unset, so callers read it only after a true result.
template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

// Keep this table in step with the branches of ParseRunOptions that call value(). An option
// missing here would skip the check for a missing value, and as the last word it would read past
// the end of the arguments.
bool TakesValue(const std::string& option) {
    static constexpr std::string_view kValueOptions[] = {
        "--data-dir", "--script", "--challenge",           "--screenshot",
        "--seed",     "--frames", "--autoplay-misses",     "--site",
        "--region",   "--mode",   "--autoplay-challenges",
    };
    return std::find(std::begin(kValueOptions), std::end(kValueOptions), option) !=
           std::end(kValueOptions);
}

// An empty result means a word that is not accepted, which differs from Unknown, an answer that
// can be asked for by name.
std::optional<engine::RegionAnswer> RegionNamed(const std::string& name) {
    if (name == "eea") {
        return engine::RegionAnswer::InEEA;
    }
    if (name == "other") {
        return engine::RegionAnswer::NotInEEA;
    }
    if (name == "unknown") {
        return engine::RegionAnswer::Unknown;
    }
    return std::nullopt;
}

}  // namespace

const char* RunUsage() {
    return "usage: zintra [--headless] [--data-dir DIR] [--seed N] [--frames N]\n"
           "              [--script FILE] [--challenge NAME] [--autoplay] [--autoplay-misses K]\n"
           "              [--autoplay-challenges N] [--mode adults|kids]\n"
           "              [--screenshot FILE] [--site URL] [--ads-fail | --ads-no-fill]\n"
           "              [--region eea|other|unknown]\n"
           "       zintra settings list|get KEY|set-int KEY N|set-string KEY TEXT|delete KEY\n"
           "              [--data-dir DIR]\n";
}

// Options may come in any order. When one that takes a value is repeated, the last value wins.
ParsedCommandLine ParseRunOptions(const std::vector<std::string>& args) {
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty word or the next option is a missing value, never a folder
        // or file of that name.
        const bool hasValue =
            i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].rfind("--", 0) != 0;
        // Moves the index onto the value, so the loop's own step then passes it: with "--seed 7
        // --headless" the index goes from 0 to 1 here and to 2 in the loop. Call it once for an
        // option, and only after the check for a missing value.
        auto value = [&]() -> const std::string& { return args[++i]; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--ads-fail" || arg == "--ads-no-fill") {
            const auto fill =
                arg == "--ads-fail" ? engine::SimulatedFill::Fail : engine::SimulatedFill::NoFill;
            // Fill is the default and stands for neither flag given yet, so repeating the same
            // flag is accepted and only the two together are refused.
            if (options.adsFill != engine::SimulatedFill::Fill && options.adsFill != fill) {
                return {std::nullopt, "--ads-fail and --ads-no-fill exclude each other"};
            }
            options.adsFill = fill;
        } else if (!hasValue && TakesValue(arg)) {
            // This has to stand before the branches that call value(). An unknown option does not
            // match here and falls through to the last branch.
            return {std::nullopt, arg + " needs a value"};
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--script") {
            options.script = value();
        } else if (arg == "--challenge") {
            options.challenge = value();
        } else if (arg == "--screenshot") {
            options.screenshot = value();
        } else if (arg == "--site") {
            options.site = SiteRootFrom(value());
            if (!options.site) {
                return {std::nullopt, "--site takes an http or https URL"};
            }
        } else if (arg == "--region") {
            const auto region = RegionNamed(value());
            if (!region) {
                return {std::nullopt, "--region takes eea, other or unknown"};
            }
            options.region = region;
        } else if (arg == "--seed") {
            std::uint64_t seed;
            // A value such as "-1" starts with one dash and so counts as a value, but an unsigned
            // number takes no minus sign and the parse fails.
            if (!ParseNumber(value(), seed)) {
                return {std::nullopt, "--seed takes a whole number"};
            }
            options.seed = seed;
        } else if (arg == "--frames") {
            long long frames;
            // Here "-5" does parse, as the type is signed, so the range needs its own test. Zero
            // is allowed.
            if (!ParseNumber(value(), frames) || frames < 0) {
                return {std::nullopt, "--frames takes a whole number of frames"};
            }
            options.frames = frames;
        } else if (arg == "--autoplay-misses") {
            int misses;
            if (!ParseNumber(value(), misses) || misses < 0) {
                return {std::nullopt, "--autoplay-misses takes a whole number"};
            }
            options.autoplayMisses = misses;
            // A number of misses asks for the bot by itself, even when it is 0.
            options.autoplay = true;
        } else if (arg == "--autoplay-challenges") {
            int challenges;
            if (!ParseNumber(value(), challenges) || challenges < 1) {
                return {std::nullopt, "--autoplay-challenges takes a whole number from 1"};
            }
            options.autoplayChallenges = challenges;
            options.autoplay = true;
        } else if (arg == "--mode") {
            std::string mode = value();
            if (mode != "adults" && mode != "kids") {
                return {std::nullopt, "--mode takes adults or kids"};
            }
            options.gameMode = std::move(mode);
        } else {
            return {std::nullopt, "unknown argument " + arg};
        }
    }
    return {options, {}};
}

}  // namespace zintra
