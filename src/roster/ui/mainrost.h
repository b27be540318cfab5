#pragma once

#include <QLabel>
#include <array>

#include "platform/controls.h"
#include "platform/screen.h"
#include "roster/roster_display.h"
#include "shell/ui/xpbar.h"

namespace corvale {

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
        XPBar* energy = nullptr;
        QLabel* energyCaption = nullptr;
        ClickLabel* details = nullptr;
        ClickLabel* primary = nullptr;
        ClickLabel* quest = nullptr;
        ClickLabel* train = nullptr;
        ClickLabel* release = nullptr;
        ClickLabel* stopTraining = nullptr;
        QLabel* awayLine = nullptr;
        QLabel* awayPicture = nullptr;
        QRect releasePlace;  // the release button's place among the row's buttons
        QRect awayPlace;     // the away line's picture, over the place of the buttons
        std::array<QLabel*, 3> pictures{};  // behind the name, contract and injury, age
    };

    void buildRow(int slot, int top);
    void buildPanel();
    void buildSchoolButtons();
    ClickLabel* pictureButton(const QString& objectName, const QString& picture,
                              const QString& caption, QRect place);

    void applyRow(Row& row, const RowView& view);
    void applyPanel(const PanelView& panel);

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
};

}  // namespace corvale
