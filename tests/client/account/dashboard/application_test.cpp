#include "tests/support/app/app_test.h"

namespace varnok::test {
namespace {

/// The whole client, signed in and present, with the dashboard opened by the table's button.
class DashboardInApplicationTest : public OnlineAppTest {
protected:
    DashboardInApplicationTest() {
        store_sign_in(ada);
        start();
        EXPECT_TRUE(eventually([this] { return server.open_sockets() == 1; }));
        user->click(*table().dashboard_button);
        time.run_for(0.5);
    }

    Account ada = server.create_account();
};

TEST_F(DashboardInApplicationTest, DeletionSignsOutAndHasTheLastWord) {
    for (const char* caption : {"Account", "Delete", "Confirm"}) user->click(caption);
    time.run_for(3);
    EXPECT_FALSE(context().account.IS_LOGGED_IN);
    EXPECT_EQ(user->top_popup(), nullptr);
    EXPECT_EQ(table().message_label->text(), "Account deleted...");
}

TEST_F(DashboardInApplicationTest, QuitsInMidRequest) {
    server.inject({.path = "/api/feedback/", .hold = true});
    user->click("Feedback");
    user->click("Confirm");
    ASSERT_TRUE(server.await_requests("/api/feedback/"));
    const ui::Owner form = user->top_popup()->lifetime();
    quit();
    time.settle();
    EXPECT_FALSE(form.alive());
}

}  // namespace
}  // namespace varnok::test
