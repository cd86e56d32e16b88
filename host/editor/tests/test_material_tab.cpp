// The "Materiał" tab driven as the therapist uses it: open, pick an item,
// type, jump from a finding; screenshots of it go to the build folder.
#include "material_tab.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sentara::editor {
namespace {

namespace fs = std::filesystem;

void SaveShot(QWidget& widget, const char* name)
{
    QDir().mkpath(QStringLiteral(EDITOR_SHOT_DIR));
    widget.grab().save(QStringLiteral(EDITOR_SHOT_DIR "/%1.png").arg(QLatin1String(name)));
}

void Type(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->textEdited(text);
}

class TabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tab_.SetQuiet(true);
        tab_.resize(1280, 720);
        tab_.show();
    }
    template <class T>
    T* Find(const char* name)
    {
        T* widget = tab_.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    MaterialTab tab_{fs::path(SENTARA_BIN_DIR) / "orv_Sentara.dat"};
};

TEST_F(TabTest, TypingKeepsTheRulesAndShowsWhy)
{
    ASSERT_TRUE(tab_.OpenPack(fs::path(SENTARA_BIN_DIR) / "orv_Sentara.dat")) << tab_.lastMessage().toStdString();
    tab_.Select(0, 0);
    const std::string before = tab_.project()->document.Text();
    auto* answer = Find<QLineEdit>("answer0");
    auto* rule = Find<QLabel>("rule");
    Type(answer, QStringLiteral("kot2"));
    EXPECT_FALSE(rule->text().isEmpty());
    EXPECT_EQ(tab_.project()->document.Text(), before);  // refused: nothing changed
    SaveShot(tab_, "material_tab_refused");
    Type(answer, QStringLiteral("pies"));
    EXPECT_TRUE(rule->text().isEmpty()) << rule->text().toStdString();
    EXPECT_EQ(tab_.project()->document.item(0, 0).sentences.at(0).answer, "pies");
    SaveShot(tab_, "material_tab");
}

TEST_F(TabTest, FindingJumpsToItsItem)
{
    std::string pattern = (fs::temp_directory_path() / "editor_tab_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    std::ofstream(folder / "material.txt") << "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n"
                                              "POZIOM 2\nPOJEDYNCZE 1 pies\n1. Pies je kość.\n";
    ASSERT_TRUE(tab_.OpenFolder(folder));
    auto* findings = Find<QListWidget>("findings");
    int row = -1;
    for (int r = 0; r < findings->count(); ++r)
        if (findings->item(r)->text().contains(QStringLiteral("pies.jpg")))
            row = r;
    ASSERT_GE(row, 0);
    emit findings->itemActivated(findings->item(row));
    EXPECT_EQ(Find<QLineEdit>("pictureName")->text(), QStringLiteral("pies"));
    EXPECT_EQ(Find<QTreeWidget>("materialTree")->currentItem()->parent()->indexOfChild(
                  Find<QTreeWidget>("materialTree")->currentItem()),
              0);
    SaveShot(tab_, "material_tab_findings");
    fs::remove_all(folder);
}

TEST_F(TabTest, BadPackIsReportedAndNothingOpens)
{
    EXPECT_FALSE(tab_.OpenPack("/nonexistent/orv_Sentara.dat"));
    EXPECT_TRUE(tab_.lastMessage().contains(QStringLiteral("Nie można otworzyć")));
    EXPECT_EQ(tab_.project(), nullptr);
}

} // namespace
} // namespace sentara::editor
