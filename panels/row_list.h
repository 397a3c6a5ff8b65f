#pragma once

#include <vector>

#include "widgets/scene/grid_layout.h"
#include "widgets/scene/scroll_view.h"

namespace varnok::panels {

/// Rows of one height, from top to bottom, which scroll when there are more than fit.
template <std::derived_from<ui::Widget> Row>
class RowList : public ui::ScrollView {
public:
    const std::vector<Row*>& rows() const { return rows_; }

    Row& add_row(std::shared_ptr<Row> row) { return *rows_.emplace_back(&grid_.add_widget(std::move(row))); }

    void clear_rows() {
        rows_.clear();
        grid_.clear_widgets();
    }

    void set_row_height(double height) {
        for (Row* row : rows_) row->set_height(height);
    }

private:
    ui::GridLayout& grid_ =
        add<ui::GridLayout>({.size_hint = {1, ui::NONE}, .cols = 1, .spacing = 6, .fit_height = true});
    std::vector<Row*> rows_;
};

}  // namespace varnok::panels
