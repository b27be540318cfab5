#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace corvale {
namespace {

QWidget* owner()
{
    return QApplication::activeWindow();
}
QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

void QtDialogs::message(const std::string& title, const std::string& body)
{
    QMessageBox box(QMessageBox::NoIcon, text(title), text(body), QMessageBox::Ok, owner());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::askYesNo(const std::string& title, const std::string& body, DialogIcon icon)
{
    QMessageBox box(icon == DialogIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    text(title), text(body), QMessageBox::Yes | QMessageBox::No, owner());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& title, const std::string& prompt,
                                               const std::string& initial)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(owner(), text(title), text(prompt),
                                                 QLineEdit::Normal, text(initial), &ok);
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

}  // namespace corvale
