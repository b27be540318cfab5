/*
 * Puts the shared frame of tabs, status bar and help button on a hub screen, and later fills the
 * status bar from the game state. The two halves share no object: addHubFrame stores the screen's
 * name as a property and gives its labels fixed object names, and fillHubStatusBar reads both
 * back. Building therefore has to come before filling. Positions and texts come from a layout
 * table, so screens differ by their entry there and not by code here.
 */
#include "hub/ui/hub_frame.h"

#include <algorithm>

#include <QFontMetrics>
#include <QVariant>

#include "hub/hub_frame_table.h"
#include "hub/ui/help_page.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "state/game_state.h"
#include "state/media_names.h"

namespace corvale {
namespace {

// Key of the dynamic property that carries the screen's name from addHubFrame to fillHubStatusBar.
constexpr const char* HubNameProperty = "corvaleHubScreen";

// A width of 0 means the rectangle's own width; any other value, in twips, replaces it.
QLabel* labelAt(Screen& screen, const char* name, const TwipRect& r, int width = 0)
{
    return makeLabel(&screen, name, twipsToPixels(r.left), twipsToPixels(r.top),
                     twipsToPixels(width ? width : r.width), twipsToPixels(r.height));
}

ClickLabel* clickAt(Screen& screen, std::string_view name, const TwipRect& r)
{
    ClickLabel* label =
        makeClickLabel(&screen, toQString(name), twipsToPixels(r.left), twipsToPixels(r.top),
                       twipsToPixels(r.width), twipsToPixels(r.height));
    label->setCursor(hubHandCursor(screen.app()));
    return label;
}

// The status-bar texts stay on one line (setFittedText): a text wider than its label is set a
// little smaller until it fits, so a long mission or manager name is never cut off.
constexpr double SmallestStatusPoints = 8;

// The point size is used twice: for the first styling, and as the upper limit at each fill. A text
// that was shrunk can so grow back once a shorter one replaces it.
struct StatusLook {
    FontFamily family;
    double points;
    bool bold;
};
constexpr StatusLook HeaderLook{FontSeagramTfb, 21.75, false};
constexpr StatusLook MoneyLook{FontTypographerRotunda, 24, true};
constexpr StatusLook MissionLook{FontGentiumBookBasic, 12.75, true};

QLabel* statusLabel(QLabel* label, const StatusLook& look, Qt::Alignment align)
{
    styleLabel(label, look.family, look.points, look.bold, "white", align);
    label->setWordWrap(false);
    return label;
}

}  // namespace

QCursor hubHandCursor(App& app)
{
    const media::Cursor& hand = media::kCursors[1];
    return gameCursor(app, toQString(hand.file), hand.hotX, hand.hotY);
}

void addHubFrame(Screen& screen, std::string_view name)
{
    const HubScreenLayout* layout = hubLayout(name);
    // A name without a layout gets no frame, and the property stays unset.
    if (!layout) return;
    App& app = screen.app();
    screen.setProperty(HubNameProperty, toQString(name));

    for (const HubTab& tab : hubTabsOf(name)) {
        ClickLabel* label = clickAt(screen, tab.control, tab.place);
        label->setToolTip(toQString(tab.tooltip));
        label->setVisible(app.hasScreen(std::string(tab.destination)));
        // The click handler runs long after this loop, so it needs a string of its own; a
        // string_view would not keep the characters alive.
        const std::string destination(tab.destination);
        // With the screen as context object, Qt drops the connection when the screen is destroyed.
        QObject::connect(label, &ClickLabel::clicked, &screen,
                         [&app, destination] { app.switchScreen(destination, "click.wav"); });
    }

    statusLabel(labelAt(screen, "Label1", HubHeaderPlace, layout->headerWidth), HeaderLook,
                Qt::AlignHCenter | Qt::AlignTop);
    QLabel* gold = statusLabel(labelAt(screen, "Label2", HubGoldPlace), MoneyLook,
                               Qt::AlignLeft | Qt::AlignTop);
    gold->setToolTip(toQString(HubGoldTip));
    QLabel* influence = statusLabel(labelAt(screen, "Label13", HubInfluencePlace), MoneyLook,
                                    Qt::AlignRight | Qt::AlignTop);
    influence->setToolTip(toQString(HubInfluenceTip));

    if (layout->hasInfluenceTip) {
        QLabel* area = labelAt(screen, "Label20", layout->influenceTip);
        area->setToolTip(toQString(HubInfluenceAreaTip));
    }

    // An empty progress label name marks a screen without the mission display; fillHubStatusBar
    // makes the same test before it looks for these labels.
    if (!layout->progressLabel.empty()) {
        QLabel* seal = labelAt(screen, "Image35", HubMissionSealPlace);
        const QPixmap picture = app.picture(HubMissionSealPicture);
        if (!picture.isNull()) seal->setPixmap(picture);
        seal->setScaledContents(true);
        seal->setToolTip(toQString(HubMissionSealTip));
        // Seal, mission text and progress start hidden, and only a fill with a mission set brings
        // them out.
        seal->hide();
        statusLabel(labelAt(screen, "Label49", HubMissionTextPlace), MissionLook,
                    Qt::AlignLeft | Qt::AlignTop)
            ->hide();
        statusLabel(labelAt(screen, std::string(layout->progressLabel).c_str(), HubProgressPlace),
                    MissionLook, Qt::AlignHCenter | Qt::AlignTop)
            ->hide();
    }

    if (!layout->helpPage.empty()) {
        ClickLabel* help = clickAt(screen, "Image34", HubHelpButtonPlace);
        help->setPicture(app, HubHelpIconPicture);
        help->setToolTip(toQString(HubHelpButtonTip));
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
    auto set = [&screen](const char* control, const std::string& text, const StatusLook& look) {
        // Only direct children are searched, so a control of the same name nested deeper is not
        // picked up. A label that is not found is skipped.
        if (auto* label = screen.findChild<QLabel*>(control, Qt::FindDirectChildrenOnly))
            setFittedText(label, toQString(text), look.points, SmallestStatusPoints);
    };
    set("Label1", status.header, HeaderLook);
    set("Label2", status.gold, MoneyLook);
    set("Label13", status.influence, MoneyLook);
    if (layout->progressLabel.empty() || !status.missionShown) return;
    const std::string progressName(layout->progressLabel);
    set(progressName.c_str(), status.progress, MissionLook);
    // The mission's label runs under the progress label; a long mission is set smaller so that
    // it ends before the progress text (centred in its label) begins.
    auto* mission = screen.findChild<QLabel*>("Label49", Qt::FindDirectChildrenOnly);
    // Progress was fitted just above, so its font is final here. Measured before that, its width
    // could belong to a larger size.
    auto* progress = screen.findChild<QLabel*>(progressName.c_str(), Qt::FindDirectChildrenOnly);
    if (mission && progress) {
        const int progressText = QFontMetrics(progress->font()).horizontalAdvance(progress->text());
        // The text is centred, so it starts half the unused width into its label. With x 800,
        // width 200 and a text of 120 it starts at 840.
        const int progressLeft = progress->x() + (progress->width() - progressText) / 2;
        constexpr int Gap = 8;
        // The mission may use its own width or the space up to the gap, whichever is smaller. At x
        // 300 and width 600, with progress starting at 840, that is min(600, 840 - 8 - 300) = 532.
        // A negative result is raised to 0 below.
        const int room = std::min(mission->width(), progressLeft - Gap - mission->x());
        setFittedText(mission, toQString(status.missionText), MissionLook.points,
                      SmallestStatusPoints, std::max(room, 0));
    }
    for (const char* control : {"Image35", "Label49", progressName.c_str()}) {
        if (auto* w = screen.findChild<QWidget*>(control, Qt::FindDirectChildrenOnly)) w->show();
    }
}

}  // namespace corvale
