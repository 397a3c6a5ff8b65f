#pragma once

#include <QObject>

namespace varnok {

class VarnokApp;

/// While it exists, the system's requests reach the application: SIGINT and SIGTERM close the window, and on
/// a mobile device going to the background pauses. A desktop window that loses the focus is not paused.
class SystemEvents : public QObject {
public:
    explicit SystemEvents(VarnokApp& app);
    ~SystemEvents() override;

private:
    void close_on_signals();
    void on_state_changed(Qt::ApplicationState state);

    VarnokApp& app_;
    bool is_paused_ = false;
};

}  // namespace varnok
