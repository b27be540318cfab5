/*
 * Shows each dialog modally and returns once the player has closed it, converting text between
 * std::string and QString on the way.
 */
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/text.h"

namespace corvale {
namespace {

QWidget* owner()
{
    // Null when no window of the program is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

}  // namespace

void QtDialogs::message(const std::string& title, const std::string& body)
{
    QMessageBox box(QMessageBox::NoIcon, toQString(title), toQString(body), QMessageBox::Ok,
                    owner());
    // The default format would render text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::askYesNo(const std::string& title, const std::string& body, DialogIcon icon)
{
    QMessageBox box(icon == DialogIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    toQString(title), toQString(body), QMessageBox::Yes | QMessageBox::No, owner());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape counts as No, while Enter takes the default, Yes.
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& title, const std::string& prompt,
                                               const std::string& initial)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(owner(), toQString(title), toQString(prompt),
                                                 QLineEdit::Normal, toQString(initial), &ok);
    // Cancel gives no value; OK on an empty field gives an empty string.
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

}  // namespace corvale
