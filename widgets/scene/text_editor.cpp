/*
 * Wraps a QLineEdit or a QTextEdit, chosen once in create, so that the text input can treat both
 * alike. Changes come back through callbacks connected to Qt's signals, which fire for set_text as
 * well as for typing. Mouse input goes the other way: send_mouse turns a touch into a Qt event and
 * delivers it at once to the mouse_target.
 */
#include "widgets/scene/text_editor.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

/// The text input draws the field; the editor draws only the text, the same under every desktop theme.
constexpr auto LOOK =
    "background: transparent; border: none; color: black;"
    "selection-background-color: #9fd0f0; selection-color: black;";

class LineEditor final : public TextEditor {
public:
    LineEditor(const QString& mask, std::function<void()> on_change, std::function<void()> on_enter) {
        // Only the first UTF-16 unit of the mask counts, passed to the style sheet as a number:
        // '*' becomes 42, which is also what an empty mask gives.
        const int mask_code = mask.isEmpty() ? '*' : mask.front().unicode();
        edit_->setStyleSheet(QString("%1 lineedit-password-character: %2;").arg(LOOK).arg(mask_code));
        // The connection has no receiver object, so it lasts as long as the widget and may call
        // on_change until then.
        QObject::connect(edit_, &QLineEdit::textChanged, std::move(on_change));
        QObject::connect(edit_, &QLineEdit::returnPressed, std::move(on_enter));
    }

    QWidget& widget() const override { return *edit_; }
    QString text() const override { return edit_->text(); }
    void set_text(const QString& text) override { edit_->setText(text); }
    QString hint() const override { return edit_->placeholderText(); }
    void set_hint(const QString& hint) override { edit_->setPlaceholderText(hint); }
    QString shown_text() const override { return edit_->displayText(); }
    bool masked() const override { return edit_->echoMode() == QLineEdit::Password; }
    void set_masked(bool masked) override {
        edit_->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    }

private:
    QLineEdit* edit_ = new QLineEdit;
};

class PageEditor final : public TextEditor {
public:
    explicit PageEditor(std::function<void()> on_change) {
        edit_->setStyleSheet(LOOK);
        // Pasted rich text loses its formatting.
        edit_->setAcceptRichText(false);
        edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(edit_, &QTextEdit::textChanged, std::move(on_change));
    }

    QWidget& widget() const override { return *edit_; }
    QString text() const override { return edit_->toPlainText(); }
    void set_text(const QString& text) override { edit_->setPlainText(text); }
    QString hint() const override { return edit_->placeholderText(); }
    void set_hint(const QString& hint) override { edit_->setPlaceholderText(hint); }

    bool scroll(double distance) override {
        QScrollBar& bar = *edit_->verticalScrollBar();
        // A positive distance scrolls towards the start, and setValue stops at the ends of the
        // range. The bar keeps that range although it is hidden.
        bar.setValue(bar.value() - qRound(distance));
        return bar.maximum() > 0;
    }

private:
    // A QTextEdit handles the mouse on its viewport, the child widget that shows the text.
    QWidget& mouse_target() const override { return *edit_->viewport(); }

    QTextEdit* edit_ = new QTextEdit;
};

}  // namespace

std::unique_ptr<TextEditor> TextEditor::create(const TextInputOptions& options,
                                               std::function<void()> on_change,
                                               std::function<void()> on_enter) {
    // on_enter is dropped here: in a page, Enter starts a new line.
    if (options.multiline) return std::make_unique<PageEditor>(std::move(on_change));
    return std::make_unique<LineEditor>(to_qt(options.password_mask), std::move(on_change),
                                        std::move(on_enter));
}

void TextEditor::send_mouse(QEvent::Type type, const Touch& touch) const {
    const QPointF pos = to_qt(touch.pos);
    // Qt wants the button that caused the event, then those still held: a move has none and left,
    // a release has left and none.
    QMouseEvent event(type, pos, pos, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      touch.shift ? Qt::ShiftModifier : Qt::NoModifier, &pointer_);
    QCoreApplication::sendEvent(&mouse_target(), &event);
}

}  // namespace varnok::ui
