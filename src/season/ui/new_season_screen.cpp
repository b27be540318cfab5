/*
 * Shows which season is about to begin and runs the off-season rollover from a single click on OK.
 * The screen passes itself to runNewSeasonRollover as its host, and the rollover reports back
 * through showProgressLine and showDevelopmentLine. The labels for those reports are created
 * hidden and are revealed one by one. All of this happens inside the click handler, so each label
 * is repainted as soon as it is shown.
 */
#include "season/ui/new_season_screen.h"

#include "hub/hub_frame_table.h"
#include "hub/ui/hub_frame.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

constexpr const char* BackgroundPicture = "bg_nextse.jpg";
constexpr const char* OkPicture = "btn_ok_small.png";
constexpr double LinePoints = 14.25;

// Makes one bold, top-aligned line from a rectangle given in twips; the position and the size are
// each converted to pixels.
QLabel* makeLine(QWidget* parent, const char* name, TwipRect r)
{
    QLabel* label = makeLabel(parent, name, twipsToPixels(r.left), twipsToPixels(r.top),
                              twipsToPixels(r.width), twipsToPixels(r.height));
    styleLabel(label, FontGentiumBookBasic, LinePoints, true, "black",
               Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

}  // namespace

NewSeasonScreen::NewSeasonScreen(App& app, QWidget* parent) : Screen(app, parent)
{
    setBackground(BackgroundPicture);
    prompt_ = makeLine(this, "Label2", {5400, 3960, 10200, 675});

    struct Line {
        const char* name;
        int top;
        const char* text;
    };
    // The order must match NewSeasonLine, because showProgressLine uses the enum value as the
    // index. The last line sits at 7200 to leave room for the three roster slots above it.
    const Line lines[] = {
        {"Label1", 4680, "Celebrate warrior birthdays..."},
        {"Label3", 5040, "Reset League points and season records..."},
        {"Label4", 5400, "Reset Free Warrior Pool, Favors, Ludus Upgrades, Items and Brews..."},
        {"Label5", 5760, "Process 3 warrior injury healing cycles..."},
        {"Label9", 7200, "Process CPU warriors development..."},
    };
    for (std::size_t i = 0; i < progress_.size(); ++i) {
        progress_[i] = makeLine(this, lines[i].name, {5400, lines[i].top, 10200, 315});
        progress_[i]->setText(lines[i].text);
        progress_[i]->hide();
    }
    const char* slotLines[] = {"Label6", "Label7", "Label8"};
    for (std::size_t i = 0; i < development_.size(); ++i) {
        // The tops come to 6120, 6480 and 6840, between the healing line at 5760 and the CPU line
        // at 7200.
        development_[i] =
            makeLine(this, slotLines[i], {5280, 6120 + static_cast<int>(i) * 360, 10440, 315});
        development_[i]->setWordWrap(false);
        development_[i]->hide();
    }

    ok_ = makeClickLabel(this, "Image2", twipsToPixels(9720), twipsToPixels(8400),
                         twipsToPixels(1455), twipsToPixels(495));
    // Without its picture the button would be blank, so it gets a text caption instead.
    if (!showPicture(app, ok_, OkPicture)) {
        ok_->setText("OK");
        styleLabel(ok_, FontGentiumBookBasic, 14.25, true, "black", Qt::AlignCenter);
    }
    ok_->setCursor(hubHandCursor(app));
    connect(ok_, &ClickLabel::clicked, this, &NewSeasonScreen::runRollover);
}

void NewSeasonScreen::load()
{
    // The number is taken from the calendar as it stands when the screen loads, before the
    // rollover has run.
    prompt_->setText(
        QString("Click the OK button to process the off-season, including the effects of aging and "
                "complete cleanup from last year, and begin Season %1 of the Corvale League.")
            .arg(app_.state().calendar.season));
}

void NewSeasonScreen::runRollover()
{
    // Hidden at once, so the rollover cannot be started twice.
    ok_->hide();
    // Draws the screen without the button now, since the rollover starts before this handler
    // returns.
    repaint();
    runNewSeasonRollover(app_.state(), app_.rng(), app_.lists(), app_.pacer(), app_.audio(), *this);
    // The player may have quit by the time the rollover returns; no further screen is opened then.
    if (app_.quitting()) return;
    app_.switchScreen("setu2");
}

void NewSeasonScreen::showProgressLine(NewSeasonLine line)
{
    QLabel* label = progress_[static_cast<std::size_t>(line)];
    label->show();
    // A plain show() would only schedule the drawing; repaint() puts the line on the screen while
    // the rollover is still working.
    label->repaint();
}

void NewSeasonScreen::showDevelopmentLine(int slot, const std::string& line)
{
    // Slots count from 1 and the array from 0, so slot 3 uses element 2. A slot such as 0 or 4 has
    // no label and is ignored.
    if (slot < 1 || slot > static_cast<int>(development_.size())) return;
    QLabel* label = development_[static_cast<std::size_t>(slot - 1)];
    // One line each: a long name is set smaller rather than wrapped out of sight.
    setFittedText(label, toQString(line), LinePoints);
    label->show();
    label->repaint();
}

CORVALE_REGISTER_SCREEN("nextse", NewSeasonScreen);

}  // namespace corvale
