/*
 * Runs the server from opening the store until serving ends. RunServer blocks the stop signals,
 * opens the store and hands both to Serve, which builds a ValueBook and a GroupCommit on the store
 * and an HttpFront on those two. The calling thread then serves while a watcher thread turns a
 * stop signal into front.Stop(). A StoreError that reaches RunServer becomes a logged line and
 * status 1.
 */
#include "server/RunServer.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <ctime>
#include <thread>

#include "platform/Log.h"
#include "server/GroupCommit.h"
#include "server/HttpFront.h"
#include "server/OpenStore.h"
#include "server/ValueBook.h"

namespace stats {
namespace {

constexpr auto kValueRefresh = std::chrono::seconds(1);

// Blocks the stop signals in this thread and every thread started after, so
// that only the watcher receives them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Serve(const ServeCommand& command, Store& store, const sigset_t& stopSignals) {
    // Destroyed in reverse order: the front goes before the counters and values it was built on.
    ValueBook values(store, kValueRefresh);
    GroupCommit counters(store);
    HttpFront front(counters, values, {command.listen, command.port});
    const int port = front.Bind();
    if (port < 0) {
        engine::Log::Error("zintra-stats: cannot listen on " + command.listen + " port " +
                           std::to_string(command.port));
        return 1;
    }
    // The watcher waits for a stop signal, and looks up now and then in case
    // serving ended on its own.
    std::atomic<bool> served = false;
    std::thread watcher([&front, &stopSignals, &served] {
        const timespec lookUp{0, 100'000'000};
        while (!served) {
            // A positive result is the signal taken; after 100 ms without one it is -1, and the
            // loop reads served again.
            if (sigtimedwait(&stopSignals, nullptr, &lookUp) > 0) {
                engine::Log::Debug("zintra-stats: stopping");
                front.Stop();
                return;
            }
        }
    });
    engine::Log::Debug("zintra-stats: listening on http://" + command.listen + ":" +
                       std::to_string(port) + "/ (" + DescribeStore(command.storage) + ")");
    front.Serve();
    // Without this, serving that ended on its own would leave the watcher looping and join()
    // waiting.
    served = true;
    watcher.join();
    return 0;
}

}  // namespace

int RunServer(const ServeCommand& command) {
    // Comes before OpenStore and Serve because a thread inherits the mask in force when it is
    // started.
    const auto stopSignals = BlockStopSignals();
    try {
        const auto store = OpenStore(command.storage);
        const int status = Serve(command, *store, stopSignals);
        if (status == 0) {
            engine::Log::Debug("zintra-stats: stopped, every counter committed");
        }
        return status;
    } catch (const StoreError& error) {
        engine::Log::Error(std::string("zintra-stats: ") + error.what());
        return 1;
    }
}

}  // namespace stats
