#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/json.h"
#include "tests/support/main/child_process.h"
#include "tests/support/server/eventually.h"
#include "tests/support/server/recorded_request.h"

namespace varnok::test {

struct NewAccount {
    std::string email = "ada@example.com";
    std::string password = "correct horse";
    std::string nickname = "Ada";
    std::string language = "en";
    int access_lifetime = 900;  ///< Seconds left on the first access token; may be negative.
};

/// An account, with the tokens of one sign-in.
struct Account {
    int user_id = 0;
    std::string email;
    std::string password;
    std::string nickname;
    std::string access_token;
    std::string refresh_token;
};

/// What the server does to a request instead of answering it properly. It first waits (`hold`, `delay`), then
/// drops, closes or answers as told; told none of these, it goes on to handle the request.
struct Fault {
    static constexpr int ALWAYS = -1;

    std::string path;    ///< Whole and without the query, as "/api/login/". Empty: any.
    std::string method;  ///< Empty: any.
    int status = 0;
    std::string body;
    FormFields headers;
    bool hold = false;   ///< Until `release`.
    double delay = 0;    ///< Seconds.
    bool drop = false;   ///< Cuts the connection after reading the request.
    int close_code = 0;  ///< Accepts a websocket, sends this code and hangs up.
    int times = 1;
};

struct Answer {
    int status = 0;
    std::string body;
    std::string location;

    Json json() const { return parse_json(body).value_or(Json()); }
};

enum class Transport { plain, tls };

/// The local server in its testing mode, on a free port and with no accounts. What a test does through this
/// class is neither recorded nor hit by faults. Anything that goes wrong here throws.
class LocalServer {
public:
    explicit LocalServer(Transport transport = Transport::plain);
    ~LocalServer();

    /// As "http://127.0.0.1:40123", and that followed by "/api".
    const std::string& base_url() const { return addresses_.back(); }
    std::string api_url() const { return base_url() + "/api"; }

    /// With TLS: the self-signed certificate, trusted only when SSL_CERT_FILE names it.
    std::filesystem::path certificate() const { return data_ / "certificate.pem"; }

    /// Points the three deployment settings of the environment at this server.
    void export_settings() const;

    /// Kills the server, and starts it again at the same address with the same accounts.
    void stop();
    void start();

    Account create_account(const NewAccount& account = {});

    /// The account's profile as the server has it now, and a way to change any of its stored fields.
    Json profile(const Account& account);
    void set_profile(const Account& account, const Json& values);

    /// The lifetime of the access tokens issued from now on.
    void set_access_lifetime(int seconds);

    /// A request for `target` ("/api/friends/") from another device of the account, or from a stranger.
    Answer call(const Account& account, std::string method, std::string target, const Json& body = {});
    Answer call(std::string method, std::string target, const Json& body = {});

    /// The password-reset mails sent so far, oldest first. The last line of each is its link.
    std::vector<std::string> mails() const;

    /// The requests for `path` (or all), in order of arrival, websocket handshakes and held ones included.
    std::vector<RecordedRequest> requests(std::string_view path = {});
    [[nodiscard]] bool await_requests(std::string_view path, std::size_t count = 1);
    void clear_requests();

    /// A request meets the oldest fault that fits it.
    void inject(const Fault& fault);
    void clear_faults();

    /// Lets the requests that are held at this moment go on.
    void release();

    /// The presence sockets: how many are open and what came over them; then what to do to all of them.
    int open_sockets();
    std::vector<std::string> socket_messages();
    void push_text(std::string_view text);
    void push_binary(std::string_view bytes);
    void close_sockets(int code, std::string_view reason = {});
    void drop_sockets();

private:
    Answer send(std::string method, std::string target, const Json& body, const std::string& token);
    Json command(const std::string& name, const Json& arguments = Json::object());

    std::filesystem::path data_;
    std::vector<std::string> addresses_;  ///< The plain one, then the one with TLS if there is one.
    std::optional<ChildProcess> process_;
};

}  // namespace varnok::test
