#pragma once

#include <QEvent>
#include <QPointingDevice>
#include <QString>
#include <functional>
#include <memory>

#include "widgets/scene/text_input.h"

class QWidget;

namespace varnok::ui {

/// Qt's two plain-text editors behind one face. The Qt widget belongs to the proxy that it is given to.
class TextEditor {
public:
    static std::unique_ptr<TextEditor> create(const TextInputOptions& options,
                                              std::function<void()> on_change,
                                              std::function<void()> on_enter);
    virtual ~TextEditor() = default;

    virtual QWidget& widget() const = 0;

    virtual QString text() const = 0;
    virtual void set_text(const QString& text) = 0;
    virtual QString hint() const = 0;
    virtual void set_hint(const QString& hint) = 0;

    virtual QString shown_text() const { return text(); }
    virtual bool masked() const { return false; }
    virtual void set_masked(bool) {}

    /// False if there is nothing to scroll.
    virtual bool scroll(double) { return false; }

    /// The touch is measured from the editor's top left corner.
    void send_mouse(QEvent::Type type, const Touch& touch) const;

private:
    virtual QWidget& mouse_target() const { return widget(); }

    /// Events made in the real mouse's name would overwrite the record by which Qt tells its double clicks.
    QPointingDevice pointer_{"editor",
                             0,
                             QInputDevice::DeviceType::Mouse,
                             QPointingDevice::PointerType::Generic,
                             QInputDevice::Capability::Position,
                             1,
                             1};
};

}  // namespace varnok::ui
