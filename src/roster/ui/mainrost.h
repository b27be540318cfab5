#pragma once

#include <QLabel>
#include <QProgressBar>
#include <array>

#include "platform/controls.h"
#include "platform/screen.h"
#include "roster/roster_display.h"

namespace corvale {

using EnergyBar = QProgressBar;

// The roster screen: the school's three warriors, the primary fighter panel and the
// entries to training, quests, brews, the armory and the free-agent pool.
class MainRost : public Screen {
    Q_OBJECT
public:
    MainRost(App& app, QWidget* parent);

    void load() override;
    // Redraws everything that depends on the game state except the mission strip.
    void refreshRosterScreen();

private:
    struct Row {
        ClickLabel* name = nullptr;  // a click renames
        QLabel* contract = nullptr;
        QLabel* injury = nullptr;
        QLabel* age = nullptr;
        std::array<QLabel*, 5> stats{};
        std::array<QLabel*, 5> marks{};
        EnergyBar* energy = nullptr;
        ClickLabel* details = nullptr;
        ClickLabel* primary = nullptr;
        ClickLabel* quest = nullptr;
        ClickLabel* train = nullptr;
        ClickLabel* release = nullptr;
        ClickLabel* stopTraining = nullptr;
        QLabel* awayLine = nullptr;
        QLabel* awayPicture = nullptr;
        std::array<QLabel*, 3> pictures{};  // behind the name, contract and injury, age
    };

    void buildRow(int slot, int top);
    void buildPanel();
    void buildSchoolButtons();
    void buildStatusBar();
    ClickLabel* pictureButton(const QString& objectName, const QString& picture,
                              const QString& caption, QRect place);

    void applyRow(Row& row, const RowView& view);
    void applyPanel(const PanelView& panel);
    void applyMission(const RosterView& view);

    void releaseSlot(int slot);
    void renameSlot(int slot);
    void choosePrimarySlot(int slot);
    void trainSlot(int slot);
    void stopTrainingSlot(int slot);
    void questSlot(int slot);
    void detailsSlot(int slot);
    void openBrewLab();
    void openFreeAgents();
    void openArmory();
    void openHelp();

    // A button whose pop-up is not part of the game yet stays greyed out.
    void enableForPopup(QWidget* button, const char* popup);

    std::array<Row, 3> rows_;
    QLabel* banner_ = nullptr;       // Image23
    QLabel* primaryName_ = nullptr;  // Label39
    std::array<QLabel*, 5> panelHeaders_{};
    std::array<QLabel*, 5> panelValues_{};
    QLabel* brewLine_ = nullptr;          // Label41
    ClickLabel* brewButton_ = nullptr;    // Image14
    QLabel* weaponPicture_ = nullptr;     // Image37
    QString weaponPictureFile_;           // the picture Image37 holds
    QLabel* weaponDurability_ = nullptr;  // Label70
    ClickLabel* recruit_ = nullptr;       // Image2
    ClickLabel* armory_ = nullptr;        // Image36
    ClickLabel* help_ = nullptr;          // Image34
    QLabel* dayLine_ = nullptr;           // Label1
    QLabel* gold_ = nullptr;              // Label2
    QLabel* influence_ = nullptr;         // Label13
    QLabel* missionEmblem_ = nullptr;     // Image35
    QLabel* missionText_ = nullptr;       // Label49
    QLabel* missionProgress_ = nullptr;   // Label12
};

}  // namespace corvale
