#pragma once

#include "client/dialogs/themed_widgets.h"
#include "client/state/context.h"
#include "widgets/scene/popup.h"

namespace varnok {

/// A popup's frame in the theme and at the sizes of the moment: flat, with a bold, centred title.
ui::PopupOptions themed_frame(const State& state, std::string title, ui::SizeHint size_hint,
                              ui::PosHint pos_hint = ui::CENTERED);

/// What the client's popups derive from: a themed frame around a spaced, padded column, which the subclass
/// fills in its constructor. It keeps its look through later changes of theme, language and window size.
///
///     class Greeting : public ThemedPopup {
///     public:
///         explicit Greeting(Context& context)
///             : ThemedPopup(context, themed_frame(context, "Hello", {0.5, 0.4})) {
///             add_button(column, tr(CLOSE), [this] { dismiss(); });
///         }
///     };
///     ui::make<Greeting>(context)->open(window);
class ThemedPopup : public ui::Popup {
public:
    ThemedPopup(Context& context, const ui::PopupOptions& frame);

    /// Closes this popup, and no other, after `seconds`.
    void dismiss_after(double seconds);

protected:
    /// The text in the present language.
    std::string tr(const Bilingual& text) const { return text(context.language()); }

    /// Adds a themed button to `parent`. Releases within `min_interval` seconds of an accepted one are
    /// dropped.
    ui::RoundedButton& add_button(ui::Widget& parent, std::string text, std::function<void()> action,
                                  double min_interval = 0, ui::SizeHint size_hint = {});

    Context& context;
    ui::BoxLayout& column;
};

}  // namespace varnok
