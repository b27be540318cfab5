#include "hub/ui/hub_frame.h"

#include <QVariant>

#include "hub/hub_frame_table.h"
#include "hub/ui/help_page.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/screen.h"
#include "state/game_state.h"

namespace corvale {
namespace {

constexpr const char* HubNameProperty = "corvaleHubScreen";

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QLabel* labelAt(Screen& screen, const char* name, const TwipRect& r, int width = 0)
{
    return makeLabel(&screen, name, twipsToPixels(r.left), twipsToPixels(r.top),
                     twipsToPixels(width ? width : r.width), twipsToPixels(r.height));
}

ClickLabel* clickAt(Screen& screen, std::string_view name, const TwipRect& r)
{
    return makeClickLabel(&screen, qs(name), twipsToPixels(r.left), twipsToPixels(r.top),
                          twipsToPixels(r.width), twipsToPixels(r.height));
}

}  // namespace

void addHubFrame(Screen& screen, std::string_view name)
{
    const HubScreenLayout* layout = hubLayout(name);
    if (!layout) return;
    App& app = screen.app();
    screen.setProperty(HubNameProperty, qs(name));

    for (const HubTab& tab : hubTabsOf(name)) {
        ClickLabel* label = clickAt(screen, tab.control, tab.place);
        label->setToolTip(qs(tab.tooltip));
        label->setVisible(app.hasScreen(std::string(tab.destination)));
        const std::string destination(tab.destination);
        QObject::connect(label, &ClickLabel::clicked, &screen, [&app, destination] {
            app.switchScreen(destination, "click.wav");
        });
    }

    QLabel* header = labelAt(screen, "Label1", HubHeaderPlace, layout->headerWidth);
    styleLabel(header, "Seagram tfb", 21.75, false, "white", Qt::AlignHCenter | Qt::AlignTop);
    QLabel* gold = labelAt(screen, "Label2", HubGoldPlace);
    styleLabel(gold, "Typographer Rotunda", 24, true);
    gold->setToolTip(qs(HubGoldTip));
    QLabel* influence = labelAt(screen, "Label13", HubInfluencePlace);
    styleLabel(influence, "Typographer Rotunda", 24, true, "white", Qt::AlignRight | Qt::AlignTop);
    influence->setToolTip(qs(HubInfluenceTip));

    if (layout->hasInfluenceTip) {
        QLabel* area = labelAt(screen, "Label20", layout->influenceTip);
        area->setToolTip(qs(HubInfluenceAreaTip));
    }

    if (!layout->progressLabel.empty()) {
        QLabel* seal = labelAt(screen, "Image35", HubMissionSealPlace);
        const QPixmap picture = app.picture(HubMissionSealPicture);
        if (!picture.isNull()) seal->setPixmap(picture);
        seal->setScaledContents(true);
        seal->setToolTip(qs(HubMissionSealTip));
        seal->hide();
        QLabel* text = labelAt(screen, "Label49", HubMissionTextPlace);
        styleLabel(text, "Gentium Book Basic", 12.75, true);
        text->hide();
        QLabel* progress =
            labelAt(screen, std::string(layout->progressLabel).c_str(), HubProgressPlace);
        styleLabel(progress, "Gentium Book Basic", 12.75, true, "white",
                   Qt::AlignHCenter | Qt::AlignTop);
        progress->hide();
    }

    if (!layout->helpPage.empty()) {
        ClickLabel* help = clickAt(screen, "Image34", HubHelpButtonPlace);
        help->setPicture(app, HubHelpIconPicture);
        help->setToolTip(qs(HubHelpButtonTip));
        const std::string page(layout->helpPage);
        help->setVisible(app.hasScreen(page));
        QObject::connect(help, &ClickLabel::clicked, &screen,
                         [&app, page] { openHelpPage(app, page); });
    }
}

void fillHubStatusBar(Screen& screen)
{
    const std::string name = screen.property(HubNameProperty).toString().toStdString();
    const HubScreenLayout* layout = hubLayout(name);
    if (!layout) return;
    const HubStatus status = hubStatus(screen.app().state());
    auto set = [&screen](const char* control, const std::string& text) {
        if (auto* label = screen.findChild<QLabel*>(control, Qt::FindDirectChildrenOnly))
            label->setText(QString::fromStdString(text));
    };
    set("Label1", status.header);
    set("Label2", status.gold);
    set("Label13", status.influence);
    if (layout->progressLabel.empty() || !status.missionShown) return;
    const std::string progressName(layout->progressLabel);
    set("Label49", status.missionText);
    set(progressName.c_str(), status.progress);
    for (const char* control : {"Image35", "Label49", progressName.c_str()}) {
        if (auto* w = screen.findChild<QWidget*>(control, Qt::FindDirectChildrenOnly)) w->show();
    }
}

}  // namespace corvale
