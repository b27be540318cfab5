#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <type_traits>

#include "platform/data_folder.h"
#include "platform/fonts.h"
#include "support/temp_folder.h"
#include "support/ui_figures.h"

namespace corvale {
namespace {

// A screen asks for a family by its constant: neither a typed name nor a QString stands in for
// one, so a misspelt family does not build.
static_assert(!std::is_convertible_v<const char*, FontFamily>);
static_assert(!std::is_convertible_v<QString, FontFamily>);

// Every font the screens name must end up on an installed face of the Debian packages the
// game depends on, not on whatever fallback the system picks.
TEST(Fonts, EveryGameFontResolvesToAnInstalledFace)
{
    installFontSubstitutes();
    const QStringList installed = QFontDatabase::families();
    for (const FontMapping& m : fontMappings()) {
        bool any = false;
        for (const QString& face : m.faces) any = any || installed.contains(face);
        EXPECT_TRUE(any) << m.family.name().toStdString() << " has no installed face";
        const QString used = QFontInfo(QFont(m.family.name())).family();
        EXPECT_TRUE(m.faces.contains(used))
            << m.family.name().toStdString() << " is drawn with " << used.toStdString();
    }
}

TEST(Fonts, DisplayFacesAreBlackletter)
{
    installFontSubstitutes();
    for (FontFamily display : {FontTypographerRotunda, FontSeagramTfb}) {
        const QString used = QFontInfo(QFont(display.name())).family();
        EXPECT_FALSE(used.startsWith("DejaVu"))
            << display.name().toStdString() << " fell back to " << used.toStdString();
    }
}

// Gold, Influence, fees and records are shown in every face the game names: each must draw
// lining figures, plain or bold, whichever of its faces the figures come from.
TEST(Fonts, EveryGameFontDrawsFiguresThatReadAsWritten)
{
    installFontSubstitutes();
    for (const FontMapping& m : fontMappings()) {
        for (bool bold : {false, true}) {
            SCOPED_TRACE(m.family.name().toStdString() + (bold ? " bold" : ""));
            for (const std::string& misread :
                 test::misreadFigures(gameFont(m.family, 24, bold), "0123456789 1,275"))
                ADD_FAILURE() << misread;
        }
    }
}

// The figures may come from another face, the words never: a display face's letters are
// drawn by its first, blackletter face.
TEST(Fonts, DisplayFacesDrawTheirWordsInTheirFirstFace)
{
    installFontSubstitutes();
    const QString words = "Veravan Calarinus won Gold";
    for (const FontMapping& m : fontMappings()) {
        if (m.family != FontTypographerRotunda && m.family != FontSeagramTfb) continue;
        for (int i = 0; i < words.size(); ++i) {
            if (!words[i].isLetter()) continue;
            const QString face = test::drawingFace(gameFont(m.family, 18, true), words, i);
            EXPECT_TRUE(face.startsWith(m.faces.front() + " ", Qt::CaseInsensitive))
                << m.family.name().toStdString() << ": '" << words.mid(i, 1).toStdString()
                << "' in " << face.toStdString();
        }
    }
}

// A build's data first, then the installed tree's own share folder wherever that tree now is
// (a package's /usr, a temporary prefix), and only then the prefix configured at build time: an
// older install there must not stand in for the one the game was started from.
TEST(DataFolder, BuildFolderThenTheInstalledTreesShareThenTheConfiguredOne)
{
    const QStringList c = dataFolderCandidates("/opt/x/libexec/corvale", "../../share/corvale",
                                               "/usr/local/share/corvale");
    EXPECT_EQ(c, (QStringList{"/opt/x/libexec/corvale/data", "/opt/x/share/corvale",
                              "/usr/local/share/corvale"}));
    EXPECT_EQ(dataFolderCandidates("/opt/x/bin", "", "").size(), 1);
}

TEST(DataFolder, FirstExistingCandidateWins)
{
    test::TempFolder folder;
    const QString root = QString::fromStdString(folder.path());
    QDir(root).mkpath("old/share/corvale");
    const QStringList c =
        dataFolderCandidates(root + "/bin", "../share/corvale", root + "/old/share/corvale");
    EXPECT_EQ(firstExistingFolder(c), root + "/old/share/corvale");
    QDir(root).mkpath("share/corvale");
    EXPECT_EQ(firstExistingFolder(c), root + "/share/corvale");
    QDir(root).mkpath("bin/data");
    EXPECT_EQ(firstExistingFolder(c), root + "/bin/data");
    EXPECT_EQ(firstExistingFolder({root + "/none"}), root + "/none");
}

}  // namespace
}  // namespace corvale
