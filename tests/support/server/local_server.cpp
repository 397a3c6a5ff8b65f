/*
 * Runs the server program as a child process on loopback and steers it over HTTP. Starting it
 * yields one printed address for each port, and these replace the requested ones in `addresses_`,
 * which every later request and restart reads. What the test asks for goes out as a JSON POST to
 * "/test/" plus a command name, and commands and ordinary calls alike end in `send`. The data
 * folder belongs to the object and outlives a stop, so accounts are still there after the next
 * start.
 */
#include "tests/support/server/local_server.h"

#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>

#include "tests/support/main/sandbox.h"

namespace varnok::test {
namespace {

namespace fs = std::filesystem;

// Port 0 asks the system for any free port. It only serves the first start, because `start` then
// stores the real address over it.
constexpr auto ANY_PORT = "127.0.0.1:0";
constexpr std::chrono::seconds PATIENCE{30};

fs::path make_temporary_folder() {
    // `mkdtemp` puts the chosen letters over the six X's in place, so `name` holds the real path
    // afterwards.
    std::string name = fs::temp_directory_path() / "varnok-server-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

std::string port_of(const std::string& address) {
    return address.substr(address.rfind(':') + 1);
}

}  // namespace

// The length of `addresses_` decides everything later: two entries ask for a TLS port and make
// `start` read two lines.
LocalServer::LocalServer(Transport transport)
    : data_(make_temporary_folder()), addresses_(transport == Transport::tls ? 2 : 1, ANY_PORT) {
    start();
}

LocalServer::~LocalServer() {
    // The server has to be gone before its folder is removed, or it could still write there. The
    // error code keeps the removal from throwing in a destructor.
    stop();
    std::error_code ignored;
    fs::remove_all(data_, ignored);
}

void LocalServer::export_settings() const {
    setenv("VARNOK_WEB_BASE", base_url().c_str(), 1);
    setenv("VARNOK_OAUTH_BASE", base_url().c_str(), 1);
    // The probe takes a bare host and port of the plain address, even when the two settings above
    // name the TLS one.
    setenv("VARNOK_PROBE", ("127.0.0.1:" + port_of(addresses_.front())).c_str(), 1);
}

void LocalServer::stop() {
    // Leaves `data_` and `addresses_` alone, which is what a later `start` needs to come back as
    // the same server.
    process_.reset();
}

void LocalServer::start() {
    std::vector<std::string> command{
        source_dir() / "tools/server/serve", "--testing", "--data", data_, "--port",
        port_of(addresses_.front())};
    if (addresses_.size() > 1) command.push_back("--tls-port=" + port_of(addresses_.back()));
    process_.emplace(command);
    // The server has to print its addresses in the order of `addresses_`, the plain one first.
    // After a restart the ports passed above are the earlier ones, so clients keep working.
    for (std::string& address : addresses_) address = process_->read_line();
}

Account LocalServer::create_account(const NewAccount& account) {
    const Json made = command("create_account", {{"email", account.email},
                                                 {"password", account.password},
                                                 {"nickname", account.nickname},
                                                 {"language", account.language},
                                                 {"access_lifetime", account.access_lifetime}});
    return {.user_id = made["user_id"],
            .email = account.email,
            .password = account.password,
            .nickname = account.nickname,
            .access_token = made["access_token"],
            .refresh_token = made["refresh_token"]};
}

Json LocalServer::profile(const Account& account) {
    return call(account, "GET", "/api/dataprofile/").json().at("user");
}

void LocalServer::set_profile(const Account& account, const Json& values) {
    command("set_profile", {{"user_id", account.user_id}, {"values", values}});
}

void LocalServer::set_access_lifetime(int seconds) {
    command("set_access_lifetime", {{"seconds", seconds}});
}

Answer LocalServer::call(const Account& account, std::string method, std::string target, const Json& body) {
    // Asks for a new token on each call instead of using `account.access_token`, so it works even
    // when a test has let that one expire.
    const std::string token = command("fresh_token", {{"user_id", account.user_id}});
    return send(std::move(method), std::move(target), body, token);
}

Answer LocalServer::call(std::string method, std::string target, const Json& body) {
    return send(std::move(method), std::move(target), body, {});
}

std::vector<std::string> LocalServer::mails() const {
    std::error_code no_outbox_yet;
    // Folders are listed in no fixed order, so the set sorts by path, and the mails come oldest
    // first as long as their file names sort by age. Without an outbox the iterator is at its end
    // and the result is empty.
    const std::set<fs::path> files(fs::directory_iterator(data_ / "outbox", no_outbox_yet), {});
    std::vector<std::string> mails;
    for (const fs::path& file : files) {
        std::ifstream stream(file);
        mails.push_back(trim(std::string(std::istreambuf_iterator<char>(stream), {})));
    }
    return mails;
}

std::vector<RecordedRequest> LocalServer::requests(std::string_view path) {
    std::vector<RecordedRequest> requests;
    for (const Json& entry : command("requests", {{"path", path}}))
        requests.push_back(RecordedRequest::from_entry(entry));
    return requests;
}

// Counts the whole record, not just what arrives from now on: with two requests already there, a
// count of 1 holds at the first poll. Call `clear_requests` beforehand to wait for new ones.
bool LocalServer::await_requests(std::string_view path, std::size_t count) {
    return eventually([&] { return requests(path).size() >= count; });
}

void LocalServer::clear_requests() {
    command("clear_requests");
}

void LocalServer::inject(const Fault& fault) {
    command("inject", {{"path", fault.path},
                       {"method", fault.method},
                       {"status", fault.status},
                       {"body", percent_encode(fault.body)},
                       {"headers", fault.headers},
                       {"hold", fault.hold},
                       {"delay", fault.delay},
                       {"drop", fault.drop},
                       {"close_code", fault.close_code},
                       {"times", fault.times}});
}

void LocalServer::clear_faults() {
    command("clear_faults");
}

void LocalServer::release() {
    command("release");
}

int LocalServer::open_sockets() {
    return command("open_sockets");
}

std::vector<std::string> LocalServer::socket_messages() {
    return command("socket_messages").get<std::vector<std::string>>();
}

void LocalServer::push_text(std::string_view text) {
    command("push", {{"payload", percent_encode(text)}, {"binary", false}});
}

void LocalServer::push_binary(std::string_view bytes) {
    command("push", {{"payload", percent_encode(bytes)}, {"binary", true}});
}

void LocalServer::close_sockets(int code, std::string_view reason) {
    command("close_sockets", {{"code", code}, {"reason", reason}});
}

void LocalServer::drop_sockets() {
    command("drop_sockets");
}

Answer LocalServer::send(std::string method, std::string target, const Json& body, const std::string& token) {
    httplib::Request request;
    request.method = std::move(method);
    request.path = std::move(target);
    request.set_header("X-Test-Unobserved", "1");
    if (!token.empty()) request.set_header("Authorization", "Bearer " + token);
    // A null body sends neither content nor a content type. A command without arguments differs:
    // its default is an empty object, sent as JSON.
    if (!body.is_null()) {
        request.set_header("Content-Type", "application/json");
        request.body = dump_json(body);
    }

    // A new client for each request leaves no open connection that a restart of the server could
    // have made stale. It talks to the plain address even if there is one with TLS.
    httplib::Client client(addresses_.front());
    // The target goes out as written, so a caller has to encode its query.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(PATIENCE);
    const httplib::Result result = client.send(request);
    // Only a failed exchange throws here, such as a refused connection or a timeout. An error
    // status is an ordinary answer.
    if (!result) throw std::runtime_error("The local server did not answer " + request.path);
    return {result->status, result->body, result->get_header_value("Location")};
}

Json LocalServer::command(const std::string& name, const Json& arguments) {
    // Has to use the `call` without an account, since the other one itself needs a command to get
    // its token.
    const Answer answer = call("POST", "/test/" + name, arguments);
    if (answer.status != 200) throw std::runtime_error("The local server refused the command " + name);
    return answer.json();
}

}  // namespace varnok::test
