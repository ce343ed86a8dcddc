/*
 * Serves three constant HTML pages by exact path. The returned views point into string literals,
 * so they stay valid for the whole run and need no owner.
 */
#include "server/InfoPages.h"

namespace stats {
namespace {

// The links are relative: from "/", "info/privacy/" resolves to "/info/privacy/", which must match
// the path compared in InfoPage.
constexpr std::string_view kHome = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Zintra</title></head>
<body><h1>Zintra</h1>
<p>A memory-card game: islands of challenges, cards to remember and match.</p>
<p><a href="info/privacy/">Privacy</a> &middot; <a href="info/terms/">Terms</a></p>
</body></html>
)";

constexpr std::string_view kPrivacy = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Zintra - Privacy</title></head>
<body><h1>Privacy</h1>
<p>The game counts starts, chapters played, languages chosen, taps on these links and
play time, each under the name of the platform it runs on. It sends no name, account,
address or other personal data, and this server keeps nothing else.</p>
</body></html>
)";

constexpr std::string_view kTerms = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Zintra - Terms</title></head>
<body><h1>Terms</h1>
<p>Zintra is offered as it is, for play. Use it kindly; the counts it sends serve only
to see which parts of the game are played.</p>
</body></html>
)";

}  // namespace

// The trailing slash matters: "/info/terms" finds nothing. HttpFront's Screen turns the empty view
// into a 404, so a page must never be empty itself.
std::string_view InfoPage(std::string_view path) {
    if (path == "/") {
        return kHome;
    }
    if (path == "/info/privacy/") {
        return kPrivacy;
    }
    if (path == "/info/terms/") {
        return kTerms;
    }
    return {};
}

}  // namespace stats
