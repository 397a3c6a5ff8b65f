#include "client/account/oauth/loopback_listener.h"

#include <httplib.h>

#include <optional>
#include <stop_token>

namespace varnok::oauth {

/// The library's own `stop` is lost when it comes before the first accept, and otherwise waits out every idle
/// connection. This server can be ended at any moment.
class LoopbackListener::Server : public httplib::Server {
public:
    Server() {
        // The default options would let another process share the port.
        set_socket_options([](socket_t) {});
    }

    ~Server() override {
        if (ended_socket_ != INVALID_SOCKET) close(ended_socket_);
    }

    /// Wakes all threads. The socket stays open until they are gone, so that its number is not reused.
    void end() {
        ended_socket_ = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(ended_socket_, SHUT_RDWR);
        ending_.request_stop();
    }

private:
    bool process_and_close_socket(socket_t connection) override {
        const bool served = serve_one_request(connection);
        shutdown(connection, SHUT_RDWR);
        close(connection);
        return served;
    }

    bool serve_one_request(socket_t connection) {
        const auto hang_up = [connection] { shutdown(connection, SHUT_RDWR); };
        std::optional<std::stop_callback<decltype(hang_up)>> on_end(std::in_place, ending_.get_token(),
                                                                    hang_up);
        const auto on_headers = [&on_end](httplib::Request& request) {
            // A GET is now read in full. Its reply must get out, even if the handler brings about the end.
            if (request.method == "GET") on_end.reset();
            request.headers.erase("Accept-Encoding");
            // A request that announces no body has none. The library would wait for one until the read
            // time-out before it answers a method that nobody serves.
            if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
                request.set_header("Content-Length", "0");
        };
        return httplib::detail::process_client_socket(
            connection, read_timeout_sec_, 0, write_timeout_sec_, 0, [&](httplib::Stream& stream) {
                bool closed_by_peer = false;
                return process_request(stream, /*close_connection=*/true, closed_by_peer, on_headers);
            });
    }

    std::stop_source ending_;
    socket_t ended_socket_ = INVALID_SOCKET;
};

LoopbackListener::LoopbackListener(const std::string& host)
    : server_(std::make_unique<Server>()), port_(server_->bind_to_any_port(host)) {
    if (port_ < 0) throw std::runtime_error("Cannot listen on " + host);
}

LoopbackListener::~LoopbackListener() {
    server_->end();
}

void LoopbackListener::serve(Handler handler) {
    server_->set_pre_routing_handler(
        [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            if (request.method != "GET") return Server::HandlerResponse::Unhandled;
            const Reply reply = handler(request.target);
            response.status = reply.status;
            if (!reply.html.empty()) response.set_content(reply.html, "text/html; charset=utf-8");
            return Server::HandlerResponse::Handled;
        });
    thread_ = std::jthread([&server = *server_] { server.listen_after_bind(); });
}

}  // namespace varnok::oauth
