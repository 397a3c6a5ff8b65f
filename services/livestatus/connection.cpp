#include "services/livestatus/connection.h"

#include <QEventLoop>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>

namespace varnok::services {
namespace {

using Kind = ConnectionEnd::Kind;
using namespace QWebSocketProtocol;

constexpr quint64 LARGEST_MESSAGE = 1024 * 1024;
constexpr auto HEARTBEAT = R"({"type":"ping"})";

std::chrono::milliseconds in_milliseconds(std::chrono::duration<double> time) {
    return std::chrono::ceil<std::chrono::milliseconds>(time);
}

bool has_control_character(const http::Headers& headers) {
    return std::ranges::any_of(headers, [](const auto& header) {
        return std::ranges::any_of(header.second, [](unsigned char c) { return std::iscntrl(c) != 0; });
    });
}

/// Qt does not read SSL_CERT_FILE by itself.
QSslConfiguration tls_configuration() {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (const QString bundle = qEnvironmentVariable("SSL_CERT_FILE"); !bundle.isEmpty())
        tls.setCaCertificates(QSslCertificate::fromPath(bundle));
    return tls;
}

class Connection {
public:
    explicit Connection(const ConnectionSetup& setup);
    ~Connection();

    ConnectionEnd run(Outbox& outbox, std::stop_token stop);

private:
    template <typename Signal, typename Handler>
    void on(Signal signal, Handler handler) {
        QObject::connect(&socket_, signal, &loop_, handler);
    }

    void open();
    void on_open();
    void on_closing();
    void on_error(QAbstractSocket::SocketError error);
    void fail(const QString& why);
    void send_queued(Outbox& outbox);
    bool is_lost() const { return end_ && end_->code == CloseCodeAbnormalDisconnection; }

    const ConnectionSetup& setup_;
    QEventLoop loop_;  ///< First, because it gives the thread its event dispatcher.
    QWebSocket socket_;
    QTimer opening_;
    QTimer heartbeat_;
    bool is_request_sent_ = false;
    bool is_open_ = false;
    std::optional<ConnectionEnd> end_;
};

Connection::Connection(const ConnectionSetup& setup) : setup_(setup) {
    socket_.setMaxAllowedIncomingFrameSize(LARGEST_MESSAGE);
    socket_.setMaxAllowedIncomingMessageSize(LARGEST_MESSAGE);
    heartbeat_.setTimerType(Qt::PreciseTimer);

    const auto receive = [this](const QString& text) { setup_.on_frame(text.toStdString()); };
    on(&QWebSocket::textMessageReceived, receive);
    on(&QWebSocket::binaryMessageReceived,
       [=](const QByteArray& bytes) { receive(QString::fromUtf8(bytes)); });
    on(&QWebSocket::bytesWritten, [this] { is_request_sent_ = true; });
    on(&QWebSocket::connected, [this] { on_open(); });
    on(&QWebSocket::aboutToClose, [this] { on_closing(); });
    on(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
       [this](QAbstractSocket::SocketError error) { on_error(error); });
    opening_.callOnTimeout([this] { fail("timed out while opening"); });
    heartbeat_.callOnTimeout([this] { socket_.sendTextMessage(HEARTBEAT); });
}

Connection::~Connection() {
    QObject::disconnect(&socket_, nullptr, &loop_, nullptr);
    if (is_open_) socket_.close();
    socket_.abort();
}

ConnectionEnd Connection::run(Outbox& outbox, std::stop_token stop) {
    const auto wake = [this] { loop_.wakeUp(); };
    const std::stop_callback on_stop(stop, wake);
    outbox.on_put(wake);

    open();
    while (!end_ && !stop.stop_requested()) {
        if (is_open_) send_queued(outbox);
        if (!end_) loop_.processEvents(QEventLoop::WaitForMoreEvents);
    }

    if (is_lost()) loop_.processEvents();

    outbox.on_put({});
    return end_.value_or(ConnectionEnd{Kind::clean});
}

void Connection::open() {
    const auto& [url, headers] = setup_.handshake;
    if (has_control_character(headers)) return fail("a header holds a control character");

    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    for (const auto& [name, value] : headers)
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    if (request.url().scheme() == "wss") socket_.setSslConfiguration(tls_configuration());
    opening_.start(in_milliseconds(setup_.open_timeout));
    socket_.open(request);
}

void Connection::on_open() {
    is_open_ = true;
    opening_.stop();
    heartbeat_.start(in_milliseconds(setup_.ping_interval));
    setup_.on_open();
}

void Connection::on_closing() {
    const CloseCode code = socket_.closeCode();
    // Over TLS, Qt reports a hang-up before it reads the close frame that came with it. A code other than
    // its default of 1000 shows that there was one.
    const bool is_belated = is_lost() && code != CloseCodeNormal;
    if (!is_open_ || (end_ && !is_belated)) return;

    const bool is_normal = code == CloseCodeNormal || code == CloseCodeGoingAway;
    end_ = {is_normal ? Kind::clean : Kind::closed, code, socket_.closeReason().toStdString()};
}

void Connection::on_error(QAbstractSocket::SocketError error) {
    if (end_) return;
    if (is_open_)  // Qt's own code for a lost connection would be 1000.
        end_ = {Kind::closed, CloseCodeAbnormalDisconnection};
    else if (is_request_sent_ && error == QAbstractSocket::ConnectionRefusedError)
        end_ = {Kind::failed};  // The server turned the handshake down, which needs no diagnosis.
    else
        fail(socket_.errorString());
}

void Connection::fail(const QString& why) {
    if (end_) return;
    std::cerr << "PresenceWS: connection failed: " + why.toStdString() + '\n';
    end_ = {Kind::failed};
}

void Connection::send_queued(Outbox& outbox) {
    while (const std::optional<std::string> text = outbox.take())
        socket_.sendTextMessage(QString::fromStdString(*text));
}

}  // namespace

ConnectionEnd connect_and_run(const ConnectionSetup& setup, Outbox& outbox, std::stop_token stop) {
    return Connection(setup).run(outbox, std::move(stop));
}

}  // namespace varnok::services
