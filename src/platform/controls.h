#pragma once

#include <QCursor>
#include <QLabel>
#include <QString>

#include "platform/fonts.h"

namespace corvale {

class App;

// A label or picture the player clicks (the game's pictures and caption labels act as
// buttons). Emits clicked() on a left-button release inside it while enabled.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr, const QString& objectName = {});
    // Shows a picture of the data folder at its own size (nothing when the file is missing).
    void setPicture(App& app, const QString& file);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Builds a control of the game: objectName, position and size in pixels at 96 dpi.
QLabel* makeLabel(QWidget* parent, const QString& objectName, int left, int top, int width,
                  int height);
ClickLabel* makeClickLabel(QWidget* parent, const QString& objectName, int left, int top, int width,
                           int height);

// Stretches a picture of the data folder over a label and returns true; returns false and
// leaves the label as it was when there is no such picture (or no file name).
bool showPicture(App& app, QLabel* label, const QString& file);

// A mouse pointer from a picture of the data folder with its hot spot; the system's hand
// pointer when the picture is missing.
QCursor gameCursor(App& app, const QString& file, int hotX, int hotY);

// Font and colour of a label: family as the game names it (mapped to an installed face at
// start-up), size in points, bold, colour name, alignment.
void styleLabel(QLabel* label, FontFamily family, double points, bool bold = false,
                const QString& colour = "white",
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);

// Sets a label's text in the given size, or a little smaller, down to `smallest`, when it
// would not fit on one line of the label (or in `room` pixels of it, when given): a long name
// never runs out of its box.
void setFittedText(QLabel* label, const QString& text, double points, double smallest = 8,
                   int room = -1);

}  // namespace corvale
