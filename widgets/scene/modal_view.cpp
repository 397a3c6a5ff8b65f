/*
 * Opens and closes through the window's stack of modals; having a window is the view's only record
 * of being open, so both calls test that first.
 */
#include "widgets/scene/modal_view.h"

#include "widgets/scene/window.h"

namespace varnok::ui {

ModalView::ModalView(const Options& options)
    : BoxLayout(placement_of(options), VERTICAL),
      overlay_color_(options.overlay_color),
      auto_dismiss_(options.auto_dismiss) {}

void ModalView::open(Window& window) {
    if (is_open()) return;
    window.push_modal(*this, overlay_color_);
    on_open.emit();
}

void ModalView::dismiss() {
    if (!window()) return;
    window()->pop_modal(*this);
    on_dismiss.emit();
}

}  // namespace varnok::ui
