#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QImage>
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

bool drawsColour(QWidget& w, QColor colour)
{
    const QImage picture = w.grab().toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour) return true;
    return false;
}

// A styled label writes in its colour whether it is enabled or not, and over a background of
// its own style sheet (the quest result's gold line lies on a grey band).
TEST(Controls, StyledLabelsWriteInTheirColour)
{
    struct Case {
        const char* name;
        bool enabled;
        const char* ownSheet;
    };
    const Case cases[] = {{"enabled", true, ""},
                          {"disabled", false, ""},
                          {"own background", true, "background-color: rgb(64, 64, 64);"}};
    const QColor yellow("yellow");
    for (const Case& c : cases) {
        QWidget parent;
        parent.resize(300, 60);
        QLabel* label = makeLabel(&parent, "Label1", 0, 0, 300, 60);
        label->setText("Gold 1,250");
        styleLabel(label, FontGentiumBookBasic, 24, true, "yellow", Qt::AlignCenter);
        label->setEnabled(c.enabled);
        if (*c.ownSheet) label->setStyleSheet(c.ownSheet);
        EXPECT_TRUE(drawsColour(*label, yellow)) << c.name;
        if (*c.ownSheet) EXPECT_TRUE(drawsColour(*label, QColor(64, 64, 64))) << c.name;
    }
}

}  // namespace
}  // namespace corvale
