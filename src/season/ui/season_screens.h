#pragma once

#include <QLabel>
#include <array>

#include "platform/controls.h"
#include "platform/screen.h"

namespace corvale {

// The championship bracket: both semi-finals with the seeds' names and injuries, and the
// button of the player's own semi-final; after his won semi-final the final view with the
// two finalists and the button of the final. Each button starts one match on the fight screen.
class ChampScreen final : public Screen {
    Q_OBJECT
public:
    ChampScreen(App& app, QWidget* parent);
    void load() override;

private:
    void begin(int button);  // 1 or 2: the player's semi-final, 4: the final

    std::array<QLabel*, 5> names_{};     // seeds 1-4: Label2, Label3, Label5, Label12
    std::array<QLabel*, 5> injuries_{};  // seeds 1-4: Label10, Label1, Label4, Label11
    QLabel *finalist1_ = nullptr, *finalist2_ = nullptr;  // Label7, Label15
    ClickLabel *semiFinal1_ = nullptr, *semiFinal2_ = nullptr, *final_ = nullptr;
    bool starting_ = false;
};

// The championship of four league warriors, watched: one button plays both semi-finals, the
// next the final, which hands over to the champion screen.
class PlaySimScreen final : public Screen {
    Q_OBJECT
public:
    PlaySimScreen(App& app, QWidget* parent);
    void load() override;

private:
    void playSemiFinals();
    void playFinal();
    void crowdNoise();

    std::array<QLabel*, 5> lines_{};  // seeds 1-4: Label1 to Label4
    QList<QWidget*> semiFinalRound_, finalRound_;
    QLabel *finalist1_ = nullptr, *finalist2_ = nullptr;   // Label7, Label6
    ClickLabel *semiFinals_ = nullptr, *final_ = nullptr;  // Image2, Image3
    bool semiFinalsPlayed_ = false, finalPlayed_ = false;
};

// The champion of the season; its button closes the season (retirements) and opens the
// contract phase.
class WinnerScreen final : public Screen {
    Q_OBJECT
public:
    WinnerScreen(App& app, QWidget* parent);
    void load() override;

private:
    void closeTheSeason();

    QLabel *title_ = nullptr, *champion_ = nullptr;  // Label2, Label3
    ClickLabel* close_ = nullptr;                    // Image2
    bool recorded_ = false;
    bool closing_ = false;
};

}  // namespace corvale
