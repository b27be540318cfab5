/*
 * Shows a label to check that widgets work at all.
 */
#include <gtest/gtest.h>

#include <QLabel>

TEST(OffscreenSmoke, WidgetsCanBeCreated)
{
    QLabel label("x");
    label.setObjectName("Label1");
    label.show();
    EXPECT_TRUE(label.isVisible());
}
