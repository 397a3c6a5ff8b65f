/*
 * Draws the field itself and leaves editing to a Qt widget embedded through a graphics proxy.
 * Text, hint and masking live in the editor, with no copies here, and focus lives in the proxy.
 * Touches are shifted into the editor's coordinates and sent on as mouse events; changes return
 * through on_text and on_text_validate.
 */
#include "widgets/scene/text_input.h"

#include <QGraphicsProxyWidget>
#include <QWidget>

#include "widgets/clock/run_logged.h"
#include "widgets/scene/fonts.h"
#include "widgets/scene/qt_bridge.h"
#include "widgets/scene/text_editor.h"

namespace varnok::ui {
namespace {

constexpr Padding TEXT_MARGIN{4, 0};
constexpr double FIELD_RADIUS = 3;
constexpr Color DISABLED_FIELD{0.75, 0.75, 0.75};
constexpr Color EDGE{0.55, 0.55, 0.55};
constexpr Color FOCUS_EDGE{0.2, 0.6, 0.85};

/// Reports changes of focus, which the field shows.
class EditorProxy final : public QGraphicsProxyWidget {
public:
    EditorProxy(QGraphicsItem& parent, Widget& field) : QGraphicsProxyWidget(&parent), field_(field) {}

private:
    void focusInEvent(QFocusEvent* event) override {
        QGraphicsProxyWidget::focusInEvent(event);
        // The edge takes its colour from the focus in paint(), so a change of focus must ask for a
        // repaint.
        field_.update();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QGraphicsProxyWidget::focusOutEvent(event);
        field_.update();
    }

    Widget& field_;
};

}  // namespace

TextInput::TextInput(const Options& options)
    : Widget(placement_of(options)),
      font_name_(options.font_name),
      proxy_(std::make_unique<EditorProxy>(item(), *this)),
      editor_(TextEditor::create(
          options, [this] { run_logged("A text handler", [this] { on_text.emit(text()); }); },
          [this] { run_logged("A text handler", [this] { on_text_validate.emit(); }); })) {
    QWidget& widget = editor_->widget();
    // Without this the widget's own minimum size would keep the proxy from shrinking to a small
    // field.
    widget.setMinimumSize(1, 1);
    widget.setAttribute(Qt::WA_TranslucentBackground);
    widget.setContextMenuPolicy(Qt::NoContextMenu);
    // The proxy owns the widget from here on and deletes it; the editor keeps a plain pointer.
    proxy_->setWidget(&widget);

    set_font_size(options.font_size);
    set_password(options.password);
    set_hint_text(options.hint_text);
    // The callbacks are connected by now, but no caller can listen to on_text before the
    // constructor returns.
    set_text(options.text);
}

TextInput::~TextInput() {
    // The callbacks capture this, and members go in reverse order: editor_, then proxy_ with the
    // Qt widget. Blocked signals cannot reach a half-destroyed input.
    editor_->widget().blockSignals(true);
}

std::string TextInput::text() const {
    return editor_->text().toStdString();
}

void TextInput::set_text(const std::string& text) {
    editor_->set_text(to_qt(text));
}

std::string TextInput::shown_text() const {
    return editor_->shown_text().toStdString();
}

std::string TextInput::hint_text() const {
    return editor_->hint().toStdString();
}

void TextInput::set_hint_text(const std::string& hint_text) {
    editor_->set_hint(to_qt(hint_text));
}

bool TextInput::password() const {
    return editor_->masked();
}

void TextInput::set_password(bool password) {
    // A multiline editor ignores this, and password() then stays false.
    editor_->set_masked(password);
}

void TextInput::set_font_size(double font_size) {
    font_size_ = font_size;
    editor_->widget().setFont(find_font(font_name_, font_size));
}

bool TextInput::focused() const {
    return proxy_->hasFocus();
}

void TextInput::focus() {
    // The editor first: the view asks it whether to turn input methods on when the proxy gets the focus.
    editor_->widget().setFocus();
    proxy_->setFocus();
}

void TextInput::paint(Canvas& canvas) {
    canvas.fill_rect(rect(), disabled() ? DISABLED_FIELD : WHITE, FIELD_RADIUS);
    canvas.stroke_rect(rect().grown(-0.5), focused() ? FOCUS_EDGE : EDGE, focused() ? 2 : 1, FIELD_RADIUS);
}

void TextInput::do_layout() {
    // toRect rounds to whole coordinates, so the proxy may sit slightly off the exact margin.
    proxy_->setGeometry(to_qt(TEXT_MARGIN.inside(rect())).toRect());
}

Touch TextInput::in_editor(Touch touch) const {
    // Uses the proxy's actual, rounded position: with the proxy at x 14, a touch at 30 becomes 16.
    // Only pos is shifted; start stays in the field's coordinates.
    touch.pos = touch.pos - from_qt(proxy_->pos());
    return touch;
}

bool TextInput::on_touch_down(const Touch& touch) {
    focus();
    // A double tap sends a double click in place of the press, as Qt itself does for a fast second
    // click.
    editor_->send_mouse(touch.is_double_tap ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress,
                        in_editor(touch));
    return true;
}

void TextInput::on_touch_move(const Touch& touch) {
    editor_->send_mouse(QEvent::MouseMove, in_editor(touch));
}

void TextInput::on_touch_up(const Touch& touch) {
    editor_->send_mouse(QEvent::MouseButtonRelease, in_editor(touch));
}

bool TextInput::on_scroll(double distance) {
    return editor_->scroll(distance);
}

void TextInput::on_disabled_changed() {
    proxy_->setEnabled(!disabled());
}

void TextInput::on_window_changed() {
    on_disabled_changed();
}

}  // namespace varnok::ui
