// Settings taken from one copy of a panel and put on another.
#include "panel_snapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace sentara::host {
namespace {

// A small panel whose check box enables its edit, as the module's do.
std::unique_ptr<QWidget> MakePanel()
{
    // The layout belongs to the panel, and addWidget makes the panel the parent of each control,
    // so the returned pointer frees them all.
    auto panel = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(panel.get());
    auto* box = new QCheckBox(QStringLiteral("czas"));
    box->setObjectName(QStringLiteral("CkTime"));
    auto* edit = new QLineEdit(QStringLiteral("10"));
    edit->setObjectName(QStringLiteral("ETime"));
    // The connection acts only when the box changes, so the edit has to start disabled to match
    // the unchecked box.
    edit->setEnabled(false);
    QObject::connect(box, &QCheckBox::toggled, edit, &QLineEdit::setEnabled);
    auto* list = new QComboBox;
    list->setObjectName(QStringLiteral("CBLevel"));
    list->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    auto* a = new QRadioButton(QStringLiteral("a"));
    auto* b = new QRadioButton(QStringLiteral("b"));
    a->setObjectName(QStringLiteral("RBa"));
    b->setObjectName(QStringLiteral("RBb"));
    // Radio buttons with the same parent exclude each other, so checking RBb later unchecks this
    // one.
    a->setChecked(true);
    // The list type is spelled out because the pointers are of different classes and no common
    // type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{box, edit, list, a, b})
        layout->addWidget(w);
    return panel;
}

TEST(PanelSnapshot, SettingsMoveToAnotherPanel)
{
    const auto from = MakePanel();
    // Every control is moved off its starting value (unchecked, "10", index 0, RBa), so a setting
    // that was not carried over shows up in the second panel.
    from->findChild<QCheckBox*>(QStringLiteral("CkTime"))->click();
    from->findChild<QLineEdit*>(QStringLiteral("ETime"))->setText(QStringLiteral("25"));
    from->findChild<QComboBox*>(QStringLiteral("CBLevel"))->setCurrentIndex(2);
    from->findChild<QRadioButton*>(QStringLiteral("RBb"))->setChecked(true);

    const auto to = MakePanel();
    // ApplySnapshot returns the settings it could not put back; an empty list means that all of
    // them found their control.
    EXPECT_TRUE(ApplySnapshot(to.get(), SnapshotPanel(from.get())).isEmpty());
    EXPECT_TRUE(to->findChild<QCheckBox*>(QStringLiteral("CkTime"))->isChecked());
    EXPECT_TRUE(to->findChild<QLineEdit*>(QStringLiteral("ETime"))->isEnabled());  // the coupling ran
    EXPECT_EQ(to->findChild<QLineEdit*>(QStringLiteral("ETime"))->text(), QStringLiteral("25"));
    EXPECT_EQ(to->findChild<QComboBox*>(QStringLiteral("CBLevel"))->currentIndex(), 2);
    EXPECT_TRUE(to->findChild<QRadioButton*>(QStringLiteral("RBb"))->isChecked());
}

TEST(PanelSnapshot, ControlsThePanelLacksAreReported)
{
    const auto from = MakePanel();
    // A bare widget without children, so nothing in the snapshot has a control to go to. CkTime is
    // expected first, as it was the first control added to the panel.
    QWidget other;
    const QStringList failures = ApplySnapshot(&other, SnapshotPanel(from.get()));
    EXPECT_FALSE(failures.isEmpty());
    EXPECT_TRUE(failures.front().contains(QStringLiteral("CkTime")));
}

} // namespace
} // namespace sentara::host

#ifdef SENTARA_MODULE_DIR
#include "module_library.h"

#include <QApplication>
#include <QGuiApplication>

namespace sentara::host {
namespace {

// The module's own panel: every list moved and every box clicked, then the
// snapshot put back gives the panel as it was.
TEST(PanelSnapshot, TheModulePanelComesBackAsItWas)
{
    const auto module = ModuleLibrary::Open(QStringLiteral(SENTARA_MODULE_DIR "/liborv_Sentara.so"));
    ASSERT_TRUE(module->loaded()) << module->error().toStdString();
    ASSERT_TRUE(module->Initialize(qApp, QGuiApplication::primaryScreen())) << module->error().toStdString();
    QWidget* panel = module->panel();
    ASSERT_NE(panel, nullptr);
    const QJsonArray before = SnapshotPanel(panel);
    // Guards the comparisons below: two empty snapshots would be equal and prove nothing.
    ASSERT_GT(before.size(), 10);
    // Each list moves one entry on and wraps at the end: with 3 entries, index 2 gives (2 + 1) % 3
    // = 0. Lists with one entry have nowhere to go, and with none the remainder would divide by
    // zero.
    for (QComboBox* list : panel->findChildren<QComboBox*>())
        if (list->count() > 1)
            list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    // Whether a box is enabled is asked right before its click, since an earlier click may have
    // switched it on or off.
    for (QCheckBox* box : panel->findChildren<QCheckBox*>())
        if (box->isEnabled())
            box->click();
    // Makes sure the changes took hold; otherwise putting the snapshot back would pass without
    // doing anything.
    ASSERT_NE(SnapshotPanel(panel), before);
    EXPECT_EQ(ApplySnapshot(panel, before), QStringList());
    EXPECT_EQ(SnapshotPanel(panel), before);
    // The panel came from the module, so it is read for the last time before this call.
    module->Finalize();
}

} // namespace
} // namespace sentara::host
#endif
