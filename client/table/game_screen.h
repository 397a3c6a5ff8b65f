#pragma once

#include "client/state/context.h"
#include "client/table/popups/records_widgets.h"
#include "client/table/table_actions.h"
#include "client/table/table_widgets.h"
#include "widgets/scene/message_host.h"

namespace varnok {

/// The card table: a float layout that fills the window and knows its widgets by name. It begins bare, and
/// `SinglePlayerScreen` builds everything on it. Panels that cover the table are added to it as children.
///
///     table.actions.open_settings_popup = [&] { open_settings_popup(table); };
///     table.dashboard_button->set_disabled(false);
///     table.show_message("Welcome back!");
class GameScreen : public ui::FloatLayout,
                   public ui::MessageHost,
                   public TableWidgets,
                   public RecordsWidgets {
public:
    explicit GameScreen(Context& context) : context(context) {}

    /// Replaces the message line; an empty text clears it.
    void show_message(const std::string& message) override;

    /// Shows the player's nickname, avatar and title, as the settings and the records have them now.
    void update_player_local_display();

    /// Shows the avatar that the settings give `seat`. One at a web address follows its download.
    void update_avatar(rules::Seat seat);

    /// Writes the bots' names and the player's title in the present language, and fits the captions again.
    void update_seat_texts();

    /// Gives every button, caption and label the colours of the theme in force.
    void update_colors();

    /// Applies the present font size and card sizes.
    void update_ui();

    /// Gives a caption the present font size, or less if it would not fit its widget.
    void fit_caption(ui::Label& caption) const;

    /// The last step of `update_ui`, for whoever has put cards on the table.
    ui::Event<> on_redraw;

    Context& context;
    TableActions actions;

private:
    void place_play(rules::Seat seat) const;
    void fit_message() const;
    std::vector<ui::Label*> plain_labels() const;
};

}  // namespace varnok
