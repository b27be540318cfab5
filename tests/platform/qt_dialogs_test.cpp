#include "platform/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace corvale {
namespace {

// Acts in the dialog the next call opens, once it is up.
void inTheDialog(std::function<void(QWidget&)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

// A name is typed in the input box and comes back as the UTF-8 bytes the name rules read; the
// title, prompt and the text shown are the game's UTF-8 texts, each character as written.
TEST(QtDialogs, TheInputBoxShowsAndReturnsTextsAsTheGameWritesThem)
{
    QString title, prompt, initial;
    inTheDialog([&](QWidget& w) {
        auto& box = dynamic_cast<QInputDialog&>(w);
        title = box.windowTitle();
        prompt = box.labelText();
        initial = box.textValue();
        box.setTextValue(QStringLiteral(u"\u00C6lfric \u00DE\u00F3rsson"));
        box.accept();
    });
    const std::optional<std::string> answer =
        QtDialogs().inputBox("Rename \xE2\x80\x93 Gladiator", "New name \xC2\xBB", "G\xC3\xA1ius");
    EXPECT_EQ(title, QStringLiteral(u"Rename \u2013 Gladiator"));
    EXPECT_EQ(prompt, QStringLiteral(u"New name \u00BB"));
    EXPECT_EQ(initial, QStringLiteral(u"G\u00E1ius"));
    EXPECT_EQ(answer, std::string("\xC3\x86lfric \xC3\x9E\xC3\xB3rsson"));
}

TEST(QtDialogs, AMessageShowsItsTextAsPlainText)
{
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    inTheDialog([&](QWidget& w) {
        auto& box = dynamic_cast<QMessageBox&>(w);
        text = box.text();
        format = box.textFormat();
        box.accept();
    });
    QtDialogs().message("Notice", "<b>M\xC3\xA1rcus</b> is free");
    EXPECT_EQ(text, QStringLiteral(u"<b>M\u00E1rcus</b> is free"));
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace corvale
