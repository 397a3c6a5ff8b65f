/*
 * Sends made-up Qt events to a window's view and reads the widget tree back as a player would see
 * it. Mouse and wheel events go to the viewport, key and input method events to the view itself.
 * Input actions end in `catch_up`, which advances the virtual clock by zero, so that what is due
 * has run before the test looks. Queries walk the visible widgets afresh each time, and
 * `button_down_` carries the state of the button from a press to later moves.
 */
#include "tests/support/ui/ui_driver.h"

#include <fmt/ranges.h>

#include <QApplication>
#include <QGraphicsView>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTest>
#include <cstdlib>
#include <stdexcept>

#include "common/text.h"
#include "widgets/scene/qt_bridge.h"

namespace varnok::test {
namespace {

// Window coordinates grow upwards and Qt's grow downwards: in a window 600 high, (10, 580) becomes
// (10, 20).
QPointF in_view(const ui::Window& window, ui::Point point) {
    return {point.x, window.height() - point.y};
}

void send_mouse(ui::Window& window, QEvent::Type type, ui::Point point, bool button_down) {
    QWidget* const viewport = window.view().viewport();
    const QPointF pos = in_view(window, point);
    // Qt wants the button that caused the event and then the buttons held after it. A move has no
    // cause but may have a held button, and a release names the left button as its cause with none
    // held.
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      button_down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

std::vector<std::string> texts_of(const std::vector<ui::Label*>& labels) {
    std::vector<std::string> texts;
    for (const ui::Label* label : labels) {
        if (!label->text().empty()) texts.push_back(UiDriver::as_read(label->text()));
    }
    return texts;
}

}  // namespace

void ensure_application() {
    if (QCoreApplication::instance()) return;
    // `QApplication` keeps references to `argc` and `argv` for as long as it lives, so they are
    // static.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    // The last argument keeps a platform that the caller has already chosen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // It has to outlast every test's widgets, and Qt cannot be torn down among the static destructors.
    new QApplication(argc, argv);
    QApplication::setFont(QFont("Noto Sans CJK SC"));
}

UiDriver::UiDriver(ui::Window& window, ui::VirtualTime& time) : window_(window), time_(time) {
    window_.show();
    window_.view().activateWindow();
    window_.view().setFocus();
    catch_up();
}

void UiDriver::catch_up() {
    time_.advance(0);
}

ui::Point UiDriver::center_of(const ui::Widget& widget) const {
    // The centre of a widget in another window would be a point that means nothing in this one.
    if (widget.window() != &window_) throw std::logic_error("The widget is not in the window");
    return widget.window_rect().center();
}

void UiDriver::click(const ui::Widget& widget) {
    click(center_of(widget));
}

void UiDriver::click(ui::Point point) {
    press(point);
    release(point);
}

void UiDriver::double_click(const ui::Widget& widget) {
    double_click(center_of(widget));
}

// Plays the sequence that Qt delivers: press, release, double click in place of the second press,
// release.
void UiDriver::double_click(ui::Point point) {
    click(point);
    send_mouse(window_, QEvent::MouseButtonDblClick, point, true);
    catch_up();
    release(point);
}

void UiDriver::press(ui::Point point) {
    // Remembers the button, so that `move_mouse` is a drag until `release` and a hover after it.
    send_mouse(window_, QEvent::MouseButtonPress, point, button_down_ = true);
    catch_up();
}

void UiDriver::move_mouse(ui::Point point) {
    send_mouse(window_, QEvent::MouseMove, point, button_down_);
    catch_up();
}

void UiDriver::release(ui::Point point) {
    send_mouse(window_, QEvent::MouseButtonRelease, point, button_down_ = false);
    catch_up();
}

void UiDriver::scroll(ui::Point point, double notches) {
    const QPointF pos = in_view(window_, point);
    // A notch is 120 units of angle, so 0.5 gives 60 and -1 gives -120.
    const QPoint angle(0, qRound(notches * int{QWheelEvent::DefaultDeltasPerStep}));
    QWheelEvent event(pos, pos, {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window_.view().viewport(), &event);
    catch_up();
}

void UiDriver::type(std::string_view text) {
    // Goes by whole code points, so a character outside the basic plane arrives in one event and
    // not as two halves.
    for (const char32_t code : ui::to_qt(text).toStdU32String()) {
        // Qt numbers letter keys by their capitals: "a" is sent as key 65 with the text "a". No
        // Shift is reported for a capital.
        const int key = code == '\n' ? Qt::Key_Return : static_cast<int>(QChar::toUpper(code));
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString::fromUcs4(&code, 1));
            QApplication::sendEvent(&window_.view(), &event);
        }
    }
    catch_up();
}

void UiDriver::fill(ui::TextInput& input, std::string_view text) {
    // The click gives the input the focus that the keys need. Selecting and deleting come before
    // typing, so an empty `text` still clears it.
    click(input);
    key("Ctrl+A");
    key("Backspace");
    type(text);
}

void UiDriver::key(std::string_view name) {
    // Only the first chord of a sequence is played.
    const QKeyCombination keys = QKeySequence(ui::to_qt(name))[0];
    if (keys.key() == Qt::Key_unknown) throw std::invalid_argument(fmt::format("No key is named {}", name));
    // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held. A plain Tab with
    // Shift would not be what a real keyboard sends.
    const bool is_backtab = keys == QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab);
    QTest::keyClick(&window_.view(), is_backtab ? Qt::Key_Backtab : keys.key(), keys.keyboardModifiers());
    catch_up();
}

void UiDriver::commit_text(std::string_view text) {
    // A real input method stays silent unless the view asks for it.
    if (!window_.view().testAttribute(Qt::WA_InputMethodEnabled)) return;
    QInputMethodEvent event;
    event.setCommitString(ui::to_qt(text));
    QApplication::sendEvent(&window_.view(), &event);
    catch_up();
}

void UiDriver::resize(ui::Size size) {
    window_.view().resize(QSizeF(size.width, size.height).toSize());
    catch_up();
}

// A hidden or fully transparent widget takes its whole subtree with it. Parents come before their
// children, so later entries are drawn over earlier ones. Being covered or outside the window does
// not count as hidden.
std::vector<ui::Widget*> UiDriver::visible_widgets(ui::Widget& under) {
    if (!under.visible() || under.opacity() == 0) return {};
    std::vector<ui::Widget*> found{&under};
    for (const auto& child : under.children()) {
        std::ranges::copy(visible_widgets(*child), std::back_inserter(found));
    }
    return found;
}

std::vector<ui::Label*> UiDriver::labels() const {
    // Starts above `root`, so that what lies beside it in the window is found too, whereas `all`
    // without an argument keeps to the active layer.
    return all<ui::Label>(*window_.root().parent());
}

std::string UiDriver::as_read(std::string_view text) {
    std::string read(text);
    // These four are the Unicode isolate marks for text direction. A name wrapped in them compares
    // equal to the bare name.
    for (const std::string_view mark : {"\u2066", "\u2067", "\u2068", "\u2069"})
        read = replace_all(read, mark, "");
    return read;
}

ui::Label* UiDriver::find(std::string_view text) const {
    const auto found = labels();
    // Searches from the back, because of two labels with the same text the one drawn last is on
    // top.
    const auto match = std::find_if(found.rbegin(), found.rend(), [&](const ui::Label* label) {
        return as_read(label->text()) == text || as_read(label->shown_text()) == text;
    });
    return match == found.rend() ? nullptr : *match;
}

ui::Label& UiDriver::get(std::string_view text) const {
    if (ui::Label* label = find(text)) return *label;
    throw std::out_of_range(fmt::format("Nothing reads \"{}\" among {}", text, texts()));
}

bool UiDriver::shows(std::string_view part) const {
    // Looks at `text()` only, whereas `find` accepts `shown_text()` as well.
    return std::ranges::any_of(texts(), [&](const std::string& text) { return contains(text, part); });
}

std::vector<std::string> UiDriver::texts() const {
    return texts_of(labels());
}

std::vector<std::string> UiDriver::texts(ui::Widget& under) {
    return texts_of(all<ui::Label>(under));
}

ui::Popup* UiDriver::top_popup() const {
    ui::Popup* top = nullptr;
    // The last popup wins, which relies on the window listing its modals from bottom to top. Other
    // modal views are passed over.
    for (ui::ModalView* modal : window_.modals()) {
        if (auto* popup = dynamic_cast<ui::Popup*>(modal)) top = popup;
    }
    return top;
}

QImage UiDriver::grab() {
    catch_up();
    return window_.view().grab().toImage();
}

ui::Color UiDriver::pixel(ui::Point point) {
    // The grabbed image is in device pixels: with a ratio of 2 and a height of 600, (10, 580) is
    // read at (20, 40).
    const QPointF device = in_view(window_, point) * window_.pixel_ratio();
    // Draws the whole window for each call, so to compare many points take one `grab` and read
    // from that.
    const QColor color = grab().pixelColor(static_cast<int>(device.x()), static_cast<int>(device.y()));
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

void UiDriver::screenshot(const std::filesystem::path& png) {
    // A bare file name has an empty parent, which cannot be created as a folder.
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
    if (!grab().save(ui::to_qt(png.native()))) throw std::runtime_error("Cannot write " + png.string());
}

void UiDriver::snapshot(std::string_view name) {
    if (const char* folder = std::getenv("VARNOK_SCREENSHOTS")) {
        screenshot(std::filesystem::path(folder) / fmt::format("{}.png", name));
    } else {
        grab();
    }
}

}  // namespace varnok::test
