/*
 * Builds the modal help pages from a shared table and registers a popup for each one before the
 * program's main code runs. A help control calls openHelpPage with a page name, and showPopup
 * finds the popup registered under it. One class serves all the pages, because the differences
 * between them lie in the HelpPage passed to the constructor.
 */
#include "hub/ui/help_page.h"

#include <QVBoxLayout>

#include "hub/ui/hub_frame.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace corvale {
namespace {

}  // namespace

HelpPagePopup::HelpPagePopup(App& app, QWidget* parent, const HelpPage& page) : Popup(app, parent)
{
    setWindowTitle(toQString(page.title));
    setBackground(HelpParchmentPicture);
    if (page.resizable) {
        resize(HelpPageWidth, HelpPageHeight);
        setSizeGripEnabled(true);
    } else {
        setFixedSize(HelpPageWidth, HelpPageHeight);
    }
    // Parchment colour under the picture, and instead of it when the picture is missing.
    QPalette parchment = palette();
    parchment.setColor(QPalette::Window, QColor(0xe8, 0xd8, 0xb0));
    setPalette(parchment);
    setAutoFillBackground(true);

    // The text stands between the parchment's ornamented borders, above the close picture.
    auto* column = new QVBoxLayout(this);
    // The bottom margin keeps the text clear of the close picture: the picture begins at 563 - 105
    // - 8 = 450, and the column ends at 563 - 118 = 445.
    column->setContentsMargins(48, 44, 48, 118);
    column->setSpacing(6);
    int n = 1;
    // The zero geometry is only a placeholder, since the layout sizes each label. The counter n
    // names the title Label1 and the paragraphs Label2 onwards.
    auto addText = [&](std::string_view text, double points) {
        QLabel* label = makeLabel(this, QString("Label%1").arg(n++), 0, 0, 0, 0);
        styleLabel(label, FontGentiumBookBasic, points, true, "black",
                   Qt::AlignHCenter | Qt::AlignTop);
        label->setText(toQString(text));
        column->addWidget(label);
    };
    addText(page.title, 15.75);
    for (std::string_view paragraph : page.paragraphs) addText(paragraph, 12.75);
    // The stretch takes up the spare height, so a short page keeps its text together at the top.
    column->addStretch(1);

    // The close picture is placed by hand outside the layout, at x = 900 - 196 - 24 = 680.
    ClickLabel* close = makeClickLabel(this, "Image1", HelpPageWidth - 196 - 24,
                                       HelpPageHeight - 105 - 8, 196, 105);
    // Without its picture the label shows a word instead, so the page can still be closed by a
    // click.
    if (!showPicture(app, close, HelpClosePicture)) {
        styleLabel(close, FontGentiumBookBasic, 15.75, true, "black", Qt::AlignCenter);
        close->setText("Close");
    }
    close->setToolTip("Close this Help screen.");
    close->setCursor(hubHandCursor(app));
    connect(close, &ClickLabel::clicked, this, [this] {
        app_.audio().playSound("click.wav");
        accept();
    });
}

void openHelpPage(App& app, const std::string& page)
{
    app.audio().playSound("click.wav");
    app.showPopup(page);
}

namespace {

// The constant exists only so that its initialiser runs the registration at program start; its
// value carries no meaning.
const bool helpPagesRegistered = [] {
    for (const HelpPage& page : helpPages()) {
        // The factory keeps a pointer to the page, not a copy, so the table returned by helpPages
        // must outlive every later opening of a popup.
        const HelpPage* p = &page;
        registerScreen(std::string(page.name), {nullptr, [p](App& app, QWidget* parent) -> Popup* {
                                                    return new HelpPagePopup(app, parent, *p);
                                                }});
    }
    return true;
}();

}  // namespace
}  // namespace corvale
