#include <gtest/gtest.h>

#include "CQKorrinAction.h"
#include "WidgetTestApplication.h"

namespace {

class CountingAction : public CQKorrinAction {
public:
    int m_iActivated = 0;
    void ActionActivated() override { ++m_iActivated; }
};

TEST(CQKorrinAction, IsTheMMIActionAndTriggeringReachesItsSlot) {
    WidgetTestApplication();
    CountingAction action;
    EXPECT_EQ(action.objectName(), "MMIAction");
    EXPECT_STREQ(action.metaObject()->className(), "CQKorrinAction");
    EXPECT_EQ(action.parent(), nullptr);
    action.trigger();
    action.trigger();
    EXPECT_EQ(action.m_iActivated, 2);
}

}  // namespace
