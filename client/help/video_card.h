#pragma once

#include <string>

#include "widgets/scene/box_layout.h"
#include "widgets/scene/button_behavior.h"
#include "widgets/scene/label.h"
#include "widgets/scene/modal_view.h"

namespace varnok {

struct Context;

struct Video {
    std::string title;
    std::string subtitle;
    std::string url;           ///< Without one, the card does nothing.
    std::string thumb_source;  ///< A picture; without one, the card shows a play mark.
};

/// A row that stands for one video. A tap closes `parent_popup`, if there is one, and opens the video in the
/// browser. Its height is the container's to give.
class VideoCard : public ui::ButtonBehavior<ui::BoxLayout> {
public:
    VideoCard(Context& context, const Video& video, ui::ModalView* parent_popup = nullptr);

private:
    void add_thumbnail(const std::string& thumb_source);
    void update_text_wrap();

    Context& context_;
    ui::Label* title_lbl_;
    ui::Label* subtitle_lbl_;
};

/// Closes `popup`, if there is one, and opens `url` in the browser a moment later, when the popup is gone.
void leave_for_page(Context& context, ui::ModalView* popup, std::string url);

}  // namespace varnok
