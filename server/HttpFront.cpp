#include "server/HttpFront.h"

#include <httplib.h>

#include <charconv>
#include <thread>

#include "server/Form.h"
#include "server/InfoPages.h"
#include "server/StatsRequest.h"

namespace stats {

// The library listens with a backlog of 5, so that clients connecting
// together overflow it and wait a second for a retried handshake; listening
// again on the bound socket widens it.
class ListeningServer : public httplib::Server {
public:
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr std::size_t kRequestsPerConnection = 100000;

void Refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_content(reason + "\n", kText);
}

// Same as Refuse, and the connection is closed after the answer: a body that
// was not read must not be taken for the next request. The library keeps a
// connection open unless sending the answer fails, so the body's provider
// reports a failure once it has written everything.
void RefuseAndClose(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_header("Connection", "close");
    auto body = std::make_shared<const std::string>(reason + "\n");
    response.set_content_provider(
        body->size(), kText,
        [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            sink.write(body->data() + offset, length);
            return false;
        });
}

bool IsFormContent(const httplib::Request& request) {
    return !request.has_header("Content-Type") ||
           request.get_header_value("Content-Type")
               .starts_with("application/x-www-form-urlencoded");
}

bool ScreenForm(const httplib::Request& request, httplib::Response& response) {
    if (request.method != "POST") {
        response.set_header("Allow", "POST");
        RefuseAndClose(response, 405, "only POST is accepted here");
        return true;
    }
    if (!IsFormContent(request)) {
        RefuseAndClose(response, 415, "a form is sent as application/x-www-form-urlencoded");
        return true;
    }
    if (request.has_header("Transfer-Encoding") || !request.has_header("Content-Length")) {
        RefuseAndClose(response, 411, "a form needs a Content-Length");
        return true;
    }
    const auto length = request.get_header_value("Content-Length");
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    if (error != std::errc{} || end != length.data() + length.size()) {
        RefuseAndClose(response, 400, "malformed Content-Length");
        return true;
    }
    if (bytes > kMaxFormBytes) {
        RefuseAndClose(response, 413, "a form is at most 4096 bytes");
        return true;
    }
    return false;
}

// Decides from the request line and headers alone, before any body is read:
// true when the response is already made.
bool Screen(const httplib::Request& request, httplib::Response& response) {
    if (request.path == kEndpointPath) {
        return ScreenForm(request, response);
    }
    const auto page = InfoPage(request.path);
    if (page.empty()) {
        RefuseAndClose(response, 404, "not found");
    } else if (request.method != "GET" && request.method != "HEAD") {
        response.set_header("Allow", "GET, HEAD");
        RefuseAndClose(response, 405, "only GET is accepted here");
    } else {
        response.status = 200;
        response.set_content(std::string(page), "text/html; charset=utf-8");
    }
    return true;
}

}  // namespace

HttpFront::HttpFront(GroupCommit& counters, ValueBook& values, HttpOptions options)
    : counters_(counters),
      values_(values),
      options_(std::move(options)),
      server_(std::make_unique<ListeningServer>()) {
    const auto workers = options_.workers;
    server_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server_->set_read_timeout(options_.readTimeout);
    server_->set_write_timeout(options_.readTimeout);
    server_->set_keep_alive_timeout(std::max<time_t>(
        1, std::chrono::duration_cast<std::chrono::seconds>(options_.readTimeout).count()));
    server_->set_keep_alive_max_count(kRequestsPerConnection);
    // Headers and body go out in two writes; without this the second can
    // wait for the client's delayed acknowledgement.
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kMaxFormBytes);
    // Address reuse lets a restart bind at once; the library's default would
    // also share the port with another running server, which must fail instead.
    server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    server_->set_pre_routing_handler(
        [](const httplib::Request& request, httplib::Response& response) {
            return Screen(request, response) ? httplib::Server::HandlerResponse::Handled
                                             : httplib::Server::HandlerResponse::Unhandled;
        });
    server_->set_expect_100_continue_handler(
        [](const httplib::Request& request, httplib::Response& response) {
            return Screen(request, response) ? response.status : 100;
        });
    server_->Post(std::string(kEndpointPath),
                  [this](const httplib::Request& request, httplib::Response& response) {
                      Answer(request, response);
                  });
}

HttpFront::~HttpFront() = default;

int HttpFront::Bind() {
    const int port = options_.port == 0 ? server_->bind_to_any_port(options_.host)
                     : server_->bind_to_port(options_.host, options_.port) ? options_.port
                                                                           : -1;
    if (port > 0) {
        server_->WidenBacklog();
    }
    return port;
}

void HttpFront::Serve() {
    serving_ = true;
    if (!stopRequested_) {
        server_->listen_after_bind();
    }
    serving_ = false;
}

// The library's stop does nothing until its loop runs, so a stop that comes
// while serving begins waits for that moment.
void HttpFront::Stop() {
    stopRequested_ = true;
    while (serving_ && !server_->is_running()) {
        std::this_thread::yield();
    }
    server_->stop();
}

void HttpFront::Answer(const httplib::Request& request, httplib::Response& response) {
    const auto form = ParseForm(request.body);
    if (!form) {
        Refuse(response, 400, "malformed form");
        return;
    }
    auto checked = CheckRequest(*form);
    if (!checked.request) {
        Refuse(response, 400, checked.refusal);
        return;
    }
    if (const auto* read = std::get_if<GetValue>(&*checked.request)) {
        response.set_content(values_.Lookup(read->key), kText);
        return;
    }
    auto increment = std::holds_alternative<AddAmount>(*checked.request)
                         ? std::get<AddAmount>(*checked.request).increment
                         : std::get<IncreaseChapter>(*checked.request).increment;
    if (counters_.Add(std::move(increment))) {
        response.set_content("OK", kText);
    } else {
        Refuse(response, 503, "the counter could not be stored");
    }
}

}  // namespace stats
