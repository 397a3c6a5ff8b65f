/*
 * Checks that a moved widget is erased from its old place, by reading the window's backing store
 * after pending events have run. The points count y from the top, unlike widget positions.
 */
#include <QBackingStore>
#include <QCoreApplication>
#include <QGraphicsView>

#include "tests/support/ui/ui_test.h"

namespace varnok::test {
namespace {

/// Looks at what is on the screen, which `grab` would paint afresh.
class RepaintTest : public UiTest {
protected:
    QColor on_screen(QPoint point) {
        time.settle();
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        // The cast holds only where Qt paints widgets into a `QImage`.
        const auto* image = static_cast<QImage*>(window.view().backingStore()->paintDevice());
        return image->pixelColor(point * window.pixel_ratio());
    }
};

TEST_F(RepaintTest, AWidgetThatMovesJustBeforeAnotherRepaintLeavesNoTrace) {
    auto& card = root.add<ui::Widget>({.size_hint = ui::FIXED, .size = {100, 100}, .pos = {0, 100}});
    card.set_background(ui::WHITE);
    ASSERT_EQ(on_screen({50, 450}), QColor(Qt::white));

    card.set_y(0);
    // `repaint` paints this small, unrelated area at once, before the update for the move has been
    // handled.
    window.view().viewport()->repaint(700, 0, 10, 10);
    EXPECT_EQ(on_screen({50, 450}), QColor(Qt::black));
    EXPECT_EQ(on_screen({50, 550}), QColor(Qt::white));
}

}  // namespace
}  // namespace varnok::test
