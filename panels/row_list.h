#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "widgets/scene/scroll_view.h"

namespace varnok::panels {

/// Rows of one height, from top to bottom, which scroll when there are more than fit.
///
/// Only the rows in view exist: a row is made from its entry when it scrolls in and dropped when it scrolls
/// out, so a list of any length costs what its window shows. An entry outlives its row, so a row may keep a
/// reference to it, and keeps there whatever must survive scrolling.
template <typename Entry, std::derived_from<ui::Widget> Row>
class RowList : public ui::ScrollView {
public:
    /// Makes the row of an entry, which stands `index` rows from the top.
    using MakeRow = std::function<std::shared_ptr<Row>(Entry& entry, std::size_t index)>;

    static constexpr double SPACING = 6;

    RowList(MakeRow make_row, double row_height) : make_row_(std::move(make_row)), row_height_(row_height) {}

    const std::vector<Entry>& entries() const { return entries_; }

    /// Drops the rows, and makes those of `entries` that come into view. The view keeps its place as far as
    /// the new list reaches.
    void show(std::vector<Entry> entries) {
        for (const auto& [index, row] : std::exchange(rows_, {})) content_.remove_widget(*row);
        entries_ = std::move(entries);
        request_layout();
    }

    /// Those that are made: the ones in view at the last layout, from the top.
    std::vector<Row*> rows() const {
        std::vector<Row*> shown;
        for (const auto& [index, row] : rows_) shown.push_back(row);
        return shown;
    }

    /// Of every row, also of those made later.
    void set_row_height(double height) {
        row_height_ = height;
        request_layout();
    }

protected:
    void do_layout() override {
        const double pitch = std::max(row_height_, 1.0) + SPACING;
        content_.set_height(std::max(0.0, static_cast<double>(entries_.size()) * pitch - SPACING));
        ScrollView::do_layout();

        // The rows that the view touches, however little.
        const auto first = static_cast<std::size_t>(offset() / pitch);
        const auto end =
            std::min(entries_.size(), static_cast<std::size_t>((offset() + height()) / pitch) + 1);
        std::erase_if(rows_, [&](const auto& built) {
            const bool gone = built.first < first || built.first >= end;
            if (gone) content_.remove_widget(*built.second);
            return gone;
        });
        for (std::size_t index = first; index < end; ++index) {
            Row*& row = rows_[index];
            if (!row) row = &content_.add_widget(make_row_(entries_[index], index));
            const double top = content_.height() - static_cast<double>(index) * pitch;
            row->set_rect({0, top - row_height_, width(), row_height_});
        }
    }

private:
    MakeRow make_row_;
    double row_height_;
    std::vector<Entry> entries_;
    ui::Widget& content_ = add<ui::Widget>({.size_hint = {1, ui::NONE}, .size = {0, 0}});
    std::map<std::size_t, Row*> rows_;  ///< By index.
};

}  // namespace varnok::panels
