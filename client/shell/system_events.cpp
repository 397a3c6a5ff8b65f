/*
 * Turns signals and Qt's application state into calls on the application. A signal handler writes
 * to an eventfd, and a notifier on the same descriptor wakes the event loop, which closes the
 * window from ordinary code.
 */
#include "client/shell/system_events.h"

#include <sys/eventfd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>

#include "client/shell/varnok_app.h"

namespace varnok {
namespace {

constexpr std::array QUIT_SIGNALS{SIGINT, SIGTERM};

/// Becomes readable at a signal, whose handler may do little more than write to it.
int quit_descriptor() {
    // First called for the notifier, before the handlers are installed, so this initialisation
    // never runs inside a signal handler.
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

void request_quit(int signal) {
    std::signal(signal, SIG_DFL);  // Whoever asks twice is not kept waiting.
    eventfd_write(quit_descriptor(), 1);
}

}  // namespace

SystemEvents::SystemEvents(VarnokApp& app) : app_(app) {
    close_on_signals();
    if (app.context.device.IS_MOBILE)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &SystemEvents::on_state_changed);
}

SystemEvents::~SystemEvents() {
    for (const int signal : QUIT_SIGNALS) std::signal(signal, SIG_DFL);
}

void SystemEvents::close_on_signals() {
    const auto* notifier = new QSocketNotifier(quit_descriptor(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        eventfd_t count = 0;
        // A successful read also resets the counter. Otherwise the descriptor would stay readable
        // and the notifier would keep firing.
        if (eventfd_read(quit_descriptor(), &count) == 0) app_.window.close();
    });
    for (const int signal : QUIT_SIGNALS) std::signal(signal, request_quit);
}

void SystemEvents::on_state_changed(Qt::ApplicationState state) {
    // The flag pairs the calls: going from active to inactive and back, without a suspension,
    // triggers neither.
    if (state == Qt::ApplicationSuspended && !std::exchange(is_paused_, true)) app_.on_pause();
    if (state == Qt::ApplicationActive && std::exchange(is_paused_, false)) app_.on_resume();
}

}  // namespace varnok
