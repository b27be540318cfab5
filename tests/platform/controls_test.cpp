#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace corvale {
namespace {

// A name the player typed must appear as typed, angle brackets and all.
TEST(Controls, LabelsShowTypedNamesAsPlainText)
{
    QWidget parent;
    QLabel* label = makeLabel(&parent, "Label1", 0, 0, 100, 20);
    ClickLabel* clickable = makeClickLabel(&parent, "Label2", 0, 20, 100, 20);
    for (QLabel* l : {static_cast<QLabel*>(label), static_cast<QLabel*>(clickable)}) {
        l->setText("<b>Rex</b>");
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
        EXPECT_EQ(l->text(), "<b>Rex</b>");
    }
}

}  // namespace
}  // namespace corvale
