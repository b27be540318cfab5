// Plays a seeded game on the real screens and saves pictures of the main screens of a season:
// the day hub, the standings, the armory with a shop weapon chosen, the school's upgrades, the
// fight in mid-match, the filled day log, the championship bracket and the contract phase.
//
//   corvale_screenshots <data folder> <output folder> [seed] [jpg|png]
//
// The days before each picture are played headless with the game's rules; the pictured day,
// the championship and the close of the season go through the screens as a player's clicks.
// Waits are instant; sounds and music are off; every question is answered yes.

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "armory/armory_rules.h"
#include "match/attacks/attack_routines.h"
#include "matchday/headless_day.h"
#include "newgame/manager_setup.h"
#include "newgame/new_world.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/screen.h"
#include "roster/roster_rules.h"
#include "shell/startup.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/services.h"
#include "state/tables.h"

namespace corvale {
namespace {

// Returns at once; tells the driver of each wait, so a match can be pictured while it runs.
class ShotPacer final : public Pacer {
public:
    std::function<void()> onWait;
    void waitSeconds(double) override { tell(); }
    void waitForContinue() override { tell(); }
    void pause(double) override { tell(); }
    bool quitting() const override { return false; }

private:
    void tell()
    {
        if (onWait) onWait();
    }
};

// Says yes to every question and keeps no message.
class YesDialogs final : public Dialogs {
public:
    void message(const std::string&, const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&, DialogIcon) override { return true; }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override
    {
        return std::nullopt;
    }
};

class Driver {
public:
    Driver(const QString& data, QString out, std::uint64_t seed, QString format,
           const TextLists& lists)
        : out_(std::move(out)),
          format_(std::move(format)),
          seed_(seed),
          rng_(seed),
          lists_(lists),
          app_(state_, rng_, lists_, pacer_, audio_, dialogs_, data)
    {
        app_.setSaveFolder(saves_.path().toStdString());
        app_.modalHook = [this](Popup& p) { answer(p); };
        state_.ui.musicOff = 1;
    }

    int run()
    {
        if (!QDir().mkpath(out_)) return fail("could not make " + out_.toStdString());
        newGame();
        app_.frame().show();
        playHeadlessUntil(12);

        // The day hub and the standings in mid-season.
        if (!open("nextday") || !save(app_.frame().grab(), "nextday")) return 1;
        if (!open("standing") || !save(app_.frame().grab(), "standing")) return 1;

        // The armory over the roster, its second shop weapon chosen, and the school's upgrades
        // over the day hub, the first offer bought. What a visit buys is taken back after the
        // picture, so the later pictures are of the same game.
        if (!open("mainrost") || !popupPicture("armory", "Image3", "armory")) return 1;
        if (!open("nextday") || !popupPicture("ludusup", "Command1", "ludusup")) return 1;

        // One day on the screens: a wager on the schedule, the fight in mid-match, then its day
        // log filled.
        armPrimary();
        if (!open("nextday")) return 1;
        press("Image2");
        press("Image6");
        press("Image7");
        if (current() != "fight") return fail("the fight screen did not open");
        // The first wait after both fighters have been hurt, while both still stand (else the
        // last wait before one falls).
        int startPlayer = -1, startOpponent = -1;
        bool taken = false;
        pacer_.onWait = [&] {
            if (taken || current() != "fight" || QApplication::activeModalWidget()) return;
            const MatchState& m = state_.match;
            if (m.playerWp <= 0 || m.opponentWp <= 0) return;
            if (startPlayer < 0) startPlayer = m.playerWp, startOpponent = m.opponentWp;
            fightShot_ = app_.frame().grab();
            taken = m.playerWp < startPlayer && m.opponentWp < startOpponent;
        };
        press("Image1");
        pacer_.onWait = nullptr;
        if (fightShot_.isNull() || !save(fightShot_, "fight")) return fail("no mid-match picture");
        if (dayLogShot_.isNull() || !save(dayLogShot_, "aflog")) return fail("no day log picture");

        // The championship bracket and the contract phase, of the first season from this seed
        // on whose regular days take the player's fighter into the championship.
        std::string next = playHeadlessToTheEnd();
        for (std::uint64_t s = seed_ + 1; next != "champ" && s <= seed_ + 100; ++s) {
            state_ = GameState{};
            state_.ui.musicOff = 1;
            rng_ = SeededRandom(s);
            newGame();
            next = playHeadlessToTheEnd();
        }
        if (next != "champ") return fail("no season took the player into the championship");
        if (!open("champ") || !save(app_.frame().grab(), "champ")) return 1;
        for (int step = 0; step < 6 && current() != "winner"; ++step) {
            if (current() == "champ") {
                for (const char* b : {"Image1", "Image3", "Image4"}) {
                    if (shown(b)) {
                        press(b);
                        break;
                    }
                }
                press("Image1");  // the championship bout on the fight screen
            } else {
                return fail("unexpected screen " + current() + " in the championship");
            }
        }
        if (current() != "winner") return fail("the championship did not end");
        press("Image2");
        if (current() != "eos") return fail("the contract phase did not open");
        return save(app_.frame().grab(), "eos") ? 0 : 1;
    }

private:
    void newGame()
    {
        acceptManagerName(state_, "Varro");
        const ManagerRating order[] = {ManagerRating::Loyalty, ManagerRating::Performance,
                                       ManagerRating::Development, ManagerRating::Healing};
        for (int k = 0; state_.ui.scratchIndex > 0 && k < 100; ++k)
            raiseRating(state_, order[k % 4]);
        state_.calendar.seasonEndDay = SeasonEndDayDefault;
        state_.dayLedger.battleAttitude = 2;
        generateNewWorld(state_, rng_, lists_);
        choosePrimary(state_, 1);
        armPrimary();
    }

    // The cheapest weapon the gold covers for the primary fighter, when his hand is empty.
    void armPrimary()
    {
        const int slot = state_.ludus.primarySlot;
        if (slot < 1 || !state_.roster[slot].weaponName.empty()) return;
        int cheapest = 0;
        for (int k = 1; k <= 4; ++k) {
            if (!canSelectShopWeapon(state_, k)) continue;
            if (cheapest == 0 || state_.shopWeapons[k].price < state_.shopWeapons[cheapest].price)
                cheapest = k;
        }
        if (cheapest != 0) buyWeapon(state_, cheapest, slot);
    }

    void playHeadlessUntil(int day)
    {
        NoWaitPacer quiet;
        while (state_.calendar.day < day)
            if (!playHeadlessDay(state_, rng_, lists_, attacks::arenaAttacks(), &quiet).played)
                break;
    }

    // The remaining regular days; returns the screen the last one leads to.
    std::string playHeadlessToTheEnd()
    {
        NoWaitPacer quiet;
        std::string next = "mainrost";
        while (state_.calendar.day < state_.calendar.seasonEndDay) {
            const HeadlessDay d =
                playHeadlessDay(state_, rng_, lists_, attacks::arenaAttacks(), &quiet);
            if (!d.played) break;
            next = d.nextScreen;
        }
        return next;
    }

    // Opens the pop-up `name` over the current screen, clicks `choose` in it and saves it as it
    // stands over the frame; then puts the game back as it was before the visit.
    bool popupPicture(const char* name, const char* choose, const char* picture)
    {
        const GameState before = state_;
        pictured_ = name;
        chooseInPicture_ = choose;
        popupShot_ = QPixmap();
        app_.showPopup(name);
        settle();
        pictured_.clear();
        state_ = before;
        if (popupShot_.isNull())
            return fail(std::string("the pop-up ") + name + " did not open") == 0;
        return save(popupShot_, picture);
    }

    // The player in each pop-up: the pictured one as popupPicture asks, the first order, the day
    // log run (and pictured), OK elsewhere.
    void answer(Popup& p)
    {
        const QString name = p.objectName();
        if (!pictured_.isEmpty() && name == pictured_) {
            click(p.findChild<QWidget*>(chooseInPicture_));
            settle();
            popupShot_ = withPopup(p);
            click(p.findChild<QWidget*>("Image1"));  // Exit
        } else if (name == "sched") {
            click(p.findChild<QWidget*>("Image2"));  // the first match's wagers
            click(p.findChild<QWidget*>("Image7"));  // 100 on its first side
        } else if (name == "aflog") {
            click(p.findChild<QWidget*>("Command1"));
            dayLogShot_ = withPopup(p);
        } else if (QWidget* ok = p.findChild<QWidget*>("Image1")) {
            click(ok);  // warmod's first order; OK of boxscore, funeral, questres, notices
        }
        if (p.isVisible()) p.done(0);
    }

    // The frame with the pop-up drawn where it stands over it.
    QPixmap withPopup(Popup& p)
    {
        QPixmap shot = app_.frame().grab();
        QPainter painter(&shot);
        painter.drawPixmap(p.geometry().topLeft() - app_.frame().geometry().topLeft(), p.grab());
        return shot;
    }

    bool open(const char* name)
    {
        if (app_.switchScreen(name) != nullptr) {
            settle();
            return true;
        }
        fail(std::string("no screen ") + name);
        return false;
    }
    std::string current() const
    {
        return app_.currentScreen() ? app_.currentScreen()->objectName().toStdString() : "";
    }
    bool shown(const char* name)
    {
        QWidget* w = app_.currentScreen()->findChild<QWidget*>(name);
        return w && w->isVisibleTo(app_.currentScreen());
    }
    void press(const char* name)
    {
        click(app_.currentScreen() ? app_.currentScreen()->findChild<QWidget*>(name) : nullptr);
        settle();
    }
    static void click(QWidget* w)
    {
        if (w) QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool save(const QPixmap& shot, const char* name)
    {
        const QString path = out_ + "/" + name + "." + format_;
        if (!shot.save(path, nullptr, format_ == "jpg" ? 85 : -1))
            return fail("could not write " + path.toStdString()) == 0;
        std::printf("%s\n", path.toUtf8().constData());
        return true;
    }
    static int fail(const std::string& why)
    {
        std::fprintf(stderr, "corvale_screenshots: %s\n", why.c_str());
        return 1;
    }

    QString out_;
    QString format_;  // "jpg" or "png"
    std::uint64_t seed_;
    QTemporaryDir saves_;
    GameState state_;
    SeededRandom rng_;
    const TextLists& lists_;
    ShotPacer pacer_;
    SilentAudio audio_;
    YesDialogs dialogs_;
    App app_;
    QPixmap fightShot_, dayLogShot_, popupShot_;
    QString pictured_;                  // the pop-up popupPicture waits for
    const char* chooseInPicture_ = "";  // the control clicked in it first
};

}  // namespace
}  // namespace corvale

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: corvale_screenshots <data folder> <output folder> [seed] [jpg|png]\n");
        return 2;
    }
    corvale::installFontSubstitutes();
    const std::string data = argv[1];
    std::string error;
    const std::optional<corvale::TextLists> lists = corvale::loadGameLists(data, &error);
    if (!lists) {
        std::fprintf(stderr, "corvale_screenshots: %s\n", error.c_str());
        return 1;
    }
    const std::uint64_t seed = argc > 3 ? std::stoull(argv[3]) : 1;
    const QString format = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString("jpg");
    if (format != "jpg" && format != "png") {
        std::fprintf(stderr, "corvale_screenshots: the format is jpg or png\n");
        return 2;
    }
    corvale::Driver driver(QString::fromStdString(data), QString::fromLocal8Bit(argv[2]), seed,
                           format, *lists);
    return driver.run();
}
