/*
 * Runs the HTTP front on a real loopback socket in its own thread and checks both its answers and
 * what ends up in the store. Well-formed requests go through the httplib client; broken ones are
 * written by hand over a RawConnection, which sends bytes as they are. Posts reach the front,
 * which hands counts to GroupCommit and reads to ValueBook, both built over one SqliteStore. The
 * tests then list that store directly, so a count must be stored by the time its answer arrives.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "server/HttpFront.h"
#include "server/RawConnection.h"
#include "server/SqliteStore.h"
#include "support/TempDirectory.h"

namespace stats {
namespace {

using testing_support::FirstStatus;
using testing_support::RawConnection;

const std::string kPath(kEndpointPath);
const std::string kForm = "application/x-www-form-urlencoded";

// Adds no Content-Length by itself, so a case can leave it out or state a wrong one. Each line in
// headers must end with \r\n, because the blank line that ends the head follows directly.
// Connection: close asks the server to hang up after answering, which lets a read to the end
// finish.
std::string RawRequest(const std::string& method, const std::string& path,
                       const std::string& headers, const std::string& body) {
    return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers +
           "\r\n" + body;
}

// A correct form post around a given body, so that the body alone decides the answer.
std::string RawPost(const std::string& body) {
    return RawRequest(
        "POST", kPath,
        "Content-Type: " + kForm + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n",
        body);
}

// A server on a free loopback port over a fresh SQLite store, with a short
// read timeout so that stalled connections end within the test.
class HttpFrontTest : public testing::Test {
protected:
    void SetUp() override {
        // Binding comes before the thread starts, so the port is known and clients can connect at
        // once. If it fails, the assertion leaves SetUp with no thread running.
        port_ = front_.Bind();
        ASSERT_GT(port_, 0);
        serving_ = std::thread([this] { front_.Serve(); });
    }
    void TearDown() override {
        // Stop must come before join, since join waits for Serve to return. The thread is not
        // joinable when SetUp failed early, and joining it then would throw.
        front_.Stop();
        if (serving_.joinable()) {
            serving_.join();
        }
    }

    httplib::Result Post(const std::string& body) {
        httplib::Client client("127.0.0.1", port_);
        // Small requests go out at once and do not wait for earlier data to be acknowledged.
        client.set_tcp_nodelay(true);
        return client.Post(kPath.c_str(), body, kForm.c_str());
    }

    int StatusOfRaw(const std::string& request) {
        RawConnection connection(port_);
        // An expectation and not an assertion, because ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(connection.Connected());
        connection.Send(request);
        return FirstStatus(connection.ReadToEnd());
    }

    std::vector<Entry> Entries() { return store_.List(); }

    // The members are built in this order and destroyed in reverse. The folder therefore outlives
    // the database file in it, the store outlives the two objects built over it, and the front
    // goes before them.
    test_support::TempDirectory directory_;
    SqliteStore store_{directory_.Path() / "stats.db"};
    ValueBook values_{store_, ValueBook::Clock::duration::zero()};
    GroupCommit counters_{store_};
    // Port 0 lets the system pick a free port, which Bind reports. The 500 milliseconds are the
    // short read timeout.
    HttpFront front_{counters_, values_, {"127.0.0.1", 0, std::chrono::milliseconds(500), 16}};
    int port_ = 0;
    std::thread serving_;
};

TEST_F(HttpFrontTest, CountsAndAnswersTheThreeActions) {
    // An empty device marks the value for devices that have none of their own.
    store_.SetValue({{"_Settings", "allowTraffic", ""}, "true"});
    store_.SetValue({{"_AdSettings", "AdsInterval", ""}, "6"});
    store_.SetValue({{"_AdSettings", "AdsInterval", "Android"}, "3"});

    const auto added =
        Post("action=wk_AddAmount&table=_Stats&field=startUp&amount=1&device=Android");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->status, 200);
    EXPECT_EQ(added->body, "OK");
    const auto chapter = Post("action=wk_IncreaseChapter&chapter=BAT_05");
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->body, "OK");

    // Android has its own AdsInterval and gets 3, while Desktop has none and falls back to 6.
    // NewBanner is not stored at all, which is a 200 with an empty body and not an error.
    const std::vector<std::pair<std::string, std::string>> reads = {
        {"table=_Settings&field=allowTraffic&device=Android", "true"},
        {"table=_AdSettings&field=AdsInterval&device=Android", "3"},
        {"table=_AdSettings&field=AdsInterval&device=Desktop", "6"},
        {"table=_AdSettings&field=NewBanner&device=Android", ""},
    };
    for (const auto& [fields, value] : reads) {
        const auto answer = Post("action=wk_GetDataBaseValue&" + fields);
        ASSERT_TRUE(answer) << fields;
        EXPECT_EQ(answer->status, 200) << fields;
        EXPECT_EQ(answer->body, value) << fields;
    }
    // The comparison depends on order: List sorts by table, field and device, with the empty
    // device first. The chapter was counted under _Chapters without a device, and the reads have
    // added no rows.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{{"_AdSettings", "AdsInterval", ""}, "6"},
                                             {{"_AdSettings", "AdsInterval", "Android"}, "3"},
                                             {{"_Chapters", "BAT_05", ""}, "1"},
                                             {{"_Settings", "allowTraffic", ""}, "true"},
                                             {{"_Stats", "startUp", "Android"}, "1"}}));
}

TEST_F(HttpFrontTest, RefusesHostileRequestsWithA4xxAndCountsNothingOfThem) {
    const std::string add = "action=wk_AddAmount&table=_Stats&field=f&amount=1&device=d";
    // One valid count comes first, so a later request that slipped through to the same counter
    // would change its 1. The case with a second amount of 5 is an example.
    ASSERT_TRUE(Post(add));
    struct Case {
        std::string name;
        std::string request;
        int status;
    };
    // Above the 4096 byte limit even without the rest of the form.
    const std::string big(5000, 'a');
    // Malformed or unknown form content gives 400, a missing or chunked length 411, and too large
    // a body 413. Several requests carry no Content-Type and still expect 404, 405, 411 or 413, so
    // those checks must come before the one that gives 415. A declared length of 1000000 must be
    // refused without waiting for the body. The amount 4294967296 is 2^32, one more than 32 bits
    // can hold.
    const std::vector<Case> cases = {
        {"pair without =", RawPost("action=wk_AddAmount&table"), 400},
        {"broken escape", RawPost("action=wk_AddAmount%2&table=t"), 400},
        {"field twice", RawPost(add + "&amount=5"), 400},
        {"unknown action", RawPost("action=wk_DropAll&table=_Stats"), 400},
        {"no action", RawPost("table=_Stats&field=f&amount=1&device=d"), 400},
        {"missing amount", RawPost("action=wk_AddAmount&table=_Stats&field=f&device=d"), 400},
        {"SQL in action", RawPost("action=wk_AddAmount%27%3B--&table=_Stats"), 400},
        {"SQL in table",
         RawPost("action=wk_AddAmount&table=_Stats';DROP TABLE counters;--&field=f&amount=1"
                 "&device=d"),
         400},
        {"SQL in field",
         RawPost("action=wk_AddAmount&table=_Stats&field=f%27+OR+%271%27%3D%271&amount=1"
                 "&device=d"),
         400},
        {"SQL in amount",
         RawPost("action=wk_AddAmount&table=_Stats&field=f&amount=1);DELETE FROM counters;--"
                 "&device=d"),
         400},
        {"SQL in chapter", RawPost("action=wk_IncreaseChapter&chapter=BAT_05';--"), 400},
        {"amount beyond 32 bits",
         RawPost("action=wk_AddAmount&table=_Stats&field=f&amount=4294967296&device=d"), 400},
        {"body over 4 KiB", RawPost(add + "&pad=" + big), 413},
        {"length over 4 KiB, body never sent",
         RawRequest("POST", kPath, "Content-Length: 1000000\r\n", ""), 413},
        {"chunked body",
         RawRequest("POST", kPath, "Transfer-Encoding: chunked\r\n", "5\r\nabcde\r\n0\r\n\r\n"),
         411},
        {"no length", RawRequest("POST", kPath, "", ""), 411},
        {"multipart form",
         RawRequest("POST", kPath,
                    "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: 4\r\n",
                    "--x\n"),
         415},
        {"GET of the endpoint", RawRequest("GET", kPath, "", ""), 405},
        {"PUT of the endpoint", RawRequest("PUT", kPath, "Content-Length: 0\r\n", ""), 405},
        {"other path", RawRequest("POST", "/brelo/php/other.php", "Content-Length: 3\r\n", "a=b"),
         404},
        {"path with a query", RawRequest("POST", kPath + "x?a=b", "Content-Length: 0\r\n", ""),
         404},
        {"POST of a page", RawRequest("POST", "/info/terms/", "Content-Length: 0\r\n", ""), 405},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(StatusOfRaw(testCase.request), testCase.status) << testCase.name;
    }
    // Still the single count from the start of the test.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{{"_Stats", "f", "d"}, "1"}}));
}

TEST_F(HttpFrontTest, ABrokenRequestGetsNo5xxAndCountsNothing) {
    // The truncated body is a complete, valid form of 58 bytes under a declared length of 80. A
    // server that ignored the length would count it, and the empty store below would show that.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated body",
         RawRequest("POST", kPath, "Content-Length: 80\r\n",
                    "action=wk_AddAmount&table=_Stats&field=f&amount=1&device=d")},
        {"not HTTP", "HELLO\r\n\r\n"},
        {"bad length", RawRequest("POST", kPath, "Content-Length: 12x\r\n", "action=x")},
        {"header line without colon", RawRequest("POST", kPath, "Broken\r\n", "")},
    };
    for (const auto& [name, request] : cases) {
        RawConnection connection(port_);
        connection.Send(request);
        // Ends the sending side, so the server sees the end of the input and need not wait for
        // more.
        connection.EndSending();
        const int status = FirstStatus(connection.ReadToEnd());
        // Either 0 or a 4xx passes; a 200 would mean that a broken request was accepted.
        EXPECT_TRUE(status == 0 || (status >= 400 && status < 500)) << name << ": " << status;
    }
    EXPECT_TRUE(Entries().empty());
}

TEST_F(HttpFrontTest, AStalledClientDoesNotHoldOthersAndIsCutOff) {
    RawConnection stalled(port_);
    ASSERT_TRUE(stalled.Connected());
    // Sends 23 of the 60 declared bytes and keeps the connection open, so the server is left
    // waiting for the rest.
    stalled.Send(RawRequest("POST", kPath, "Content-Length: 60\r\n", "action=wk_AddAmount&tab"));

    // Must be answered while the first connection is still stalled, so one waiting request may not
    // block the others.
    const auto served =
        Post("action=wk_AddAmount&table=_Stats&field=tapSite&amount=1&device=Android");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);

    // The client does not end its side here, so it falls to the server's 500 millisecond read
    // timeout to finish the exchange.
    const int status = FirstStatus(stalled.ReadToEnd());
    EXPECT_TRUE(status == 0 || (status >= 400 && status < 500)) << status;
    EXPECT_EQ(Entries(), (std::vector<Entry>{{{"_Stats", "tapSite", "Android"}, "1"}}));
}

TEST_F(HttpFrontTest, SqlInTheDeviceIsStoredAsItsName) {
    const std::string device = "x');DROP TABLE counters;--";
    // The escapes decode to the text in device: %27 is a quote, %29 a bracket, %3B a semicolon and
    // + a space. Table and field refuse such characters with a 400, but a device name is free text
    // and must come back unchanged.
    const auto answer = Post(
        "action=wk_AddAmount&table=_Stats&field=startUp&amount=1&device=x%27%29%3BDROP+TABLE+"
        "counters%3B--");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{{"_Stats", "startUp", device}, "1"}}));
}

TEST_F(HttpFrontTest, ConcurrentClientsAreCountedExactly) {
    std::vector<std::thread> clients;
    for (int client = 0; client < 8; ++client) {
        // Each thread has its own client and keeps one connection open for its 50 posts, so the
        // eight connections compete for the same counter.
        clients.emplace_back([this] {
            httplib::Client connection("127.0.0.1", port_);
            connection.set_keep_alive(true);
            connection.set_tcp_nodelay(true);
            for (int i = 0; i < 50; ++i) {
                const auto answer = connection.Post(
                    kPath.c_str(),
                    "action=wk_AddAmount&table=_Stats&field=tapSite&amount=1&device=bar",
                    kForm.c_str());
                EXPECT_TRUE(answer && answer->status == 200);
            }
        });
    }
    // The threads must be finished before the store is read, or counts could still be under way.
    for (auto& client : clients) {
        client.join();
    }
    // 8 clients times 50 posts make 400 in a single row; a lost update would leave less.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{{"_Stats", "tapSite", "bar"}, "400"}}));
}

TEST_F(HttpFrontTest, ServesTheInfoPages) {
    httplib::Client client("127.0.0.1", port_);
    for (const char* path : {"/", "/info/privacy/", "/info/terms/"}) {
        const auto page = client.Get(path);
        ASSERT_TRUE(page) << path;
        EXPECT_EQ(page->status, 200) << path;
        EXPECT_NE(page->body.find("<html"), std::string::npos) << path;
    }
    // The folder above the pages has no page of its own, so a known prefix is not enough.
    const auto missing = client.Get("/info/");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

}  // namespace
}  // namespace stats
