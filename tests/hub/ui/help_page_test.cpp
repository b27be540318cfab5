/*
 * Opens each help page through openHelpPage and inspects it while it is up. The modal hook does
 * the inspecting: it notes the positions, collects the texts and clicks the close picture, and the
 * checks after the call read what it left in the locals.
 */
#include "hub/ui/help_page.h"
#include "hub/help_texts.h"
#include "platform/controls.h"
#include "support/ui_fixture.h"

namespace corvale {
namespace {

class HelpPageTest : public test::UiFixture {};

TEST_F(HelpPageTest, EveryPageOpensCentredShowsItsTextAndClosesWithOneClick)
{
    app.frame().move(40, 30);
    for (const HelpPage& page : helpPages()) {
        SCOPED_TRACE(std::string(page.name));
        // The second opening shows that a page can be opened again after it was closed.
        for (int opening = 0; opening < 2; ++opening) {
            QPointF centre;
            QPointF frameCentre;
            QStringList texts;
            bool closed = false;
            app.modalHook = [&](Popup& popup) {
                centre = QRectF(popup.frameGeometry()).center();
                frameCentre = QRectF(app.frame().frameGeometry()).center();
                // Labels are numbered without gaps from 1, so the first missing number ends the
                // search.
                for (int n = 1;; ++n) {
                    auto* label = findIn<QLabel>(&popup, QString("Label%1").arg(n).toUtf8());
                    if (!label) break;
                    texts << label->text();
                }
                auto* close = findIn<ClickLabel>(&popup, "Image1");
                // A failed assertion leaves only the hook, so closed stays false and the check
                // after the call fails too.
                ASSERT_NE(close, nullptr);
                EXPECT_EQ(close->toolTip(), "Close this Help screen.");
                click(close);
                closed = !popup.isVisible();
            };
            audio.events.clear();
            openHelpPage(app, std::string(page.name));
            settle();
            EXPECT_TRUE(closed);
            // Within the width of the window borders.
            EXPECT_LE((centre - frameCentre).manhattanLength(), 6.0);
            // The extra label is the title, which comes first.
            ASSERT_EQ(texts.size(), static_cast<int>(page.paragraphs.size()) + 1);
            EXPECT_EQ(texts[0].toStdString(), page.title);
            EXPECT_EQ(texts.back().toStdString(), page.paragraphs.back());
            EXPECT_EQ(audio.events,
                      (std::vector<std::string>{"sound click.wav", "sound click.wav"}));
        }
    }
    // The hook refers to locals of the loop that no longer exist.
    app.modalHook = nullptr;
}

}  // namespace
}  // namespace corvale
