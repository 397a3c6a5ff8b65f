#pragma once

#include <string>

#include "widgets/scene/widget.h"

class QGraphicsProxyWidget;

namespace varnok::ui {

class TextEditor;

struct TextInputOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    std::string text;
    std::string hint_text;  ///< Shown in grey while the text is empty.
    double font_size = 15;
    std::string font_name;
    bool multiline = false;
    bool password = false;  ///< For a single line only.
    std::string password_mask = "*";
};

/// An editable plain text, black on white, with selection, clipboard and input methods. Tab moves to the next
/// one.
class TextInput : public Widget {
public:
    using Options = TextInputOptions;
    explicit TextInput(const Options& options = {});
    ~TextInput() override;

    std::string text() const;
    void set_text(const std::string& text);

    /// What the player sees of the text: mask characters for a password.
    std::string shown_text() const;

    std::string hint_text() const;
    void set_hint_text(const std::string& hint_text);

    bool password() const;
    void set_password(bool password);

    double font_size() const { return font_size_; }
    void set_font_size(double font_size);

    bool focused() const;
    void focus();

    /// The text has changed, by typing or by `set_text`.
    Event<std::string> on_text;

    /// Enter in a single line.
    Event<> on_text_validate;

protected:
    void paint(Canvas& canvas) override;
    void do_layout() override;
    bool on_touch_down(const Touch& touch) override;
    void on_touch_move(const Touch& touch) override;
    void on_touch_up(const Touch& touch) override;
    bool on_scroll(double distance) override;
    void on_disabled_changed() override;
    void on_window_changed() override;

private:
    Touch in_editor(Touch touch) const;

    std::string font_name_;
    double font_size_;
    std::unique_ptr<QGraphicsProxyWidget> proxy_;
    std::unique_ptr<TextEditor> editor_;
};

}  // namespace varnok::ui
