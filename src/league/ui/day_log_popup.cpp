/*
 * Shows the rest of a simulated day line by line in a fixed, frameless window. A click calls
 * runDayLog from within the click handler; the popup hands itself over as both view and host, so
 * the driver can call back into it while simulate waits, and it closes when the run returns. The
 * labels are all built in the constructor and later only filled, shown or hidden. Positions are
 * given in twips and turned into pixels at the widget calls.
 */
#include "league/ui/day_log_popup.h"

#include "hub/hub_frame_table.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace corvale {
namespace {

QLabel* twipLabel(QWidget* parent, const QString& name, TwipRect r)
{
    return makeLabel(parent, name, twipsToPixels(r.left), twipsToPixels(r.top),
                     twipsToPixels(r.width), twipsToPixels(r.height));
}

void place(QWidget* w, TwipRect r)
{
    w->setGeometry(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                   twipsToPixels(r.height));
}

// The line is painted now: the driver's pauses paint nothing else.
void showNow(QLabel* label, const QString& text)
{
    label->setText(text);
    label->show();
    label->repaint();
}

// The blue wager lines and the red "Upset!" marks are dim on the grey stone: a dark band under
// each text once it has one keeps it readable.
void setBanded(QLabel* label, const QString& colour, const QString& text)
{
    // setStyleSheet replaces the label's whole sheet, so the text colour is given again together
    // with the band.
    label->setStyleSheet(
        QStringLiteral("color: %1; background: rgba(0, 0, 0, 170); border-radius: 4px;")
            .arg(colour));
    showNow(label, text);
}

constexpr const char* WagerBlue = "#4060ff";
constexpr const char* UpsetRed = "red";

// Match m uses entry m - 1 of all three arrays. The wager lines lie 270 or 285 twips below their
// results, the upset marks 15 above.
constexpr std::array<int, 4> ResultTops = {2160, 2880, 3600, 4320};
constexpr std::array<int, 4> WagerTops = {2445, 3150, 3870, 4605};
constexpr std::array<int, 4> UpsetTops = {2145, 2865, 3585, 4305};

}  // namespace

DayLogPopup::DayLogPopup(App& app, QWidget* parent) : Popup(app, parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(twipsToPixels(16485), twipsToPixels(9225));
    setBackground("bg_aflog.jpg");

    simulate_ = new QPushButton("Click to sim the remainder of the Day.", this);
    simulate_->setObjectName("Command1");
    place(simulate_, {6240, 840, 4335, 495});
    simulate_->setFont(gameFont(FontGentiumBookBasic, 11.25, true));
    simulate_->setCursor(gameCursor(app_, "cursor_hand.png", 6, 2));
    // A dialog's push button can become the default when it gets the focus; with this off, Enter
    // does not start the run.
    simulate_->setAutoDefault(false);
    connect(simulate_, &QPushButton::clicked, this, [this] { simulate(); });

    default_ = new QPushButton(this);  // the default button, so Enter does nothing
    default_->setObjectName("Command2");
    // A top of 10080 is below the popup's height of 9225, so the button is out of sight but still
    // there to take Enter.
    place(default_, {13560, 10080, 15, 135});
    default_->setDefault(true);

    heading_ = twipLabel(this, "Label1", {4560, 1280, 7575, 495});
    styleLabel(heading_, FontTypographerRotunda, 21.75, true, "white", Qt::AlignCenter);
    heading_->setText("Simmed Match Results:");
    heading_->hide();
    for (int m = 0; m < 4; ++m) {
        QLabel* r =
            twipLabel(this, QString("Label%1").arg(2 + m), {3720, ResultTops[m], 9135, 375});
        styleLabel(r, FontArial, 9.75, true, "white", Qt::AlignCenter);
        r->hide();
        QLabel* w = twipLabel(this, QString("Label%1").arg(9 + m), {4920, WagerTops[m], 6855, 255});
        // Not hidden like its neighbours: without text or band there is nothing to see until
        // showMatch fills it.
        styleLabel(w, FontArial, 9, true, WagerBlue, Qt::AlignCenter);
        QLabel* u =
            twipLabel(this, QString("Label%1").arg(14 + m), {11265, UpsetTops[m], 1695, 375});
        styleLabel(u, FontArial, 9.75, true, UpsetRed, Qt::AlignCenter);
        // The text is set from the start, so the label must stay hidden until an upset is
        // reported.
        u->setText("Upset!");
        u->hide();
        results_[static_cast<std::size_t>(m)] = r;
        wagers_[static_cast<std::size_t>(m)] = w;
        upsets_[static_cast<std::size_t>(m)] = u;
    }
    auto line = [this](const char* name, int top) {
        QLabel* l = twipLabel(this, name, {3720, top, 9135, 375});
        styleLabel(l, FontGentiumBookBasic, 14.25, true, "white", Qt::AlignCenter);
        return l;
    };
    training_ = line("Label6", 5280);
    schedule_ = line("Label8", 5880);
    cleanup_ = line("Label7", 6480);
    cleanup_->setText(CleanupNotice);
    cleanup_->hide();
    donation_ = line("Label13", 7080);
}

void DayLogPopup::simulate()
{
    DayLogContext ctx{app_.state(), app_.rng(), app_.lists(), app_.pacer(),
                      app_.audio(), *this,      *this};
    runDayLog(ctx);
    accept();
}

void DayLogPopup::simulationStarted()
{
    // With the button gone, a click cannot start a second run inside the first.
    simulate_->hide();
    heading_->show();
    repaint();
}

void DayLogPopup::showMatch(int match, const LeagueMatchLine& line)
{
    // Matches count from 1: match 3 fills index 2, that is Label4, Label11 and Label16. Other
    // numbers are ignored, since they would index outside the arrays.
    if (match < 1 || match > 4) return;
    const auto i = static_cast<std::size_t>(match - 1);
    showNow(results_[i], toQString(line.result));
    if (!line.wager.empty()) setBanded(wagers_[i], WagerBlue, toQString(line.wager));
    if (line.upset) setBanded(upsets_[i], UpsetRed, "Upset!");
}

void DayLogPopup::showTraining(const std::string& text)
{
    showNow(training_, toQString(text));
}

void DayLogPopup::showSchedule(const std::string& text)
{
    showNow(schedule_, toQString(text));
}

void DayLogPopup::showDonation(const std::string& text)
{
    showNow(donation_, toQString(text));
}

void DayLogPopup::showCleanup()
{
    showNow(cleanup_, CleanupNotice);
}

void DayLogPopup::openIfBuilt(const char* name)
{
    // A name without a screen is passed over, and the day goes on without that pop-up.
    if (app_.hasScreen(name)) app_.showPopup(name);
}

void DayLogPopup::specialEvent()
{
    openIfBuilt("specev");
}

void DayLogPopup::missionReward()
{
    openIfBuilt("specev2");
}

void DayLogPopup::funeral()
{
    openIfBuilt("funeral");
}

// Ties the name "aflog" to this class.
CORVALE_REGISTER_POPUP("aflog", DayLogPopup);

}  // namespace corvale
