#pragma once

#include <QLabel>
#include <array>
#include <optional>

#include "platform/controls.h"
#include "platform/screen.h"
#include "roster/warrior_cards.h"

namespace corvale {

// A warrior card: one warrior in full, read from the game state when it opens. The three
// cards share this layout and differ in the warrior they show.
class WarriorCard : public Popup {
    Q_OBJECT
public:
    WarriorCard(App& app, QWidget* parent, const QString& background);
    void load() override;

protected:
    // The card of the warrior the opener handed over; nothing for an index out of range.
    virtual std::optional<CardView> card() const = 0;

private:
    void closeCard();

    QLabel* name_ = nullptr;             // Label1
    QLabel* portrait_ = nullptr;         // Image3
    QLabel* height_ = nullptr;           // Label18
    QLabel* weight_ = nullptr;           // Label19
    QLabel* age_ = nullptr;              // Label2
    std::array<QLabel*, 5> stats_{};     // Label3 .. Label7
    QLabel* trait_ = nullptr;            // Label12
    QLabel* money_ = nullptr;            // Label14
    ClickLabel* closeButton_ = nullptr;  // Image2
};

// recpop: a roster warrior, opened by the roster screen's details buttons.
class RecPop : public WarriorCard {
    Q_OBJECT
public:
    RecPop(App& app, QWidget* parent);

protected:
    std::optional<CardView> card() const override;
};

// recfree: a free agent, opened by the free-agent pool's details buttons.
class RecFree : public WarriorCard {
    Q_OBJECT
public:
    RecFree(App& app, QWidget* parent);

protected:
    std::optional<CardView> card() const override;
};

// recdraft: an academy recruit, opened by the draft screen's details buttons.
class RecDraft : public WarriorCard {
    Q_OBJECT
public:
    RecDraft(App& app, QWidget* parent);

protected:
    std::optional<CardView> card() const override;
};

}  // namespace corvale
