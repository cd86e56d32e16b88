// A module's settings as "key=value; " text, put on its panel through the
// panel's own controls, and kept per patient in the store.
#include "built_module.h"
#include "module_catalog.h"
#include "panel_props.h"
#include "patient_settings.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

TEST(PropsText, ParsesThePairsAndWritesThemBack)
{
    const PropsList props = ParseProps(QStringLiteral("A=1; Bb=x=y; junk; C=; D=ł ó; "));
    const PropsList expected = {{"A", "1"}, {"Bb", "x=y"}, {"C", ""}, {"D", "ł ó"}};
    EXPECT_EQ(props, expected);
    EXPECT_EQ(PropsText(props), QStringLiteral("A=1; Bb=x=y; C=; D=ł ó; "));
    EXPECT_EQ(PropsValue(props, "Bb"), QStringLiteral("x=y"));
    EXPECT_TRUE(PropsValue(props, "E").isNull());
    // The last pair needs no separator after it.
    EXPECT_EQ(ParseProps(QStringLiteral("A=1; B=2")), (PropsList{{"A", "1"}, {"B", "2"}}));
    EXPECT_EQ(ParseProps(QStringLiteral("A=1; B=2;")), (PropsList{{"A", "1"}, {"B", "2"}}));
    EXPECT_TRUE(ParseProps(QString()).isEmpty());
}

// A value that ends in ";" (typed into an editable list) keeps it: the text
// the module writes, "K=3;; ", reads back as written. Found by the fuzzer.
TEST(PropsText, ValueEndingInSemicolonKeepsIt)
{
    const PropsList props = {{"K", "3;"}, {"L", ";"}, {"M", "x"}};
    EXPECT_EQ(PropsText(props), QStringLiteral("K=3;; L=;; M=x; "));
    EXPECT_EQ(ParseProps(PropsText(props)), props);
}

// A pair with only blanks before its "=" names no setting and is skipped,
// as one with nothing there is.
TEST(PropsText, PairWithoutAKeyIsSkipped)
{
    EXPECT_EQ(ParseProps(QStringLiteral("A=1;  =x; =y; B=2; ")), (PropsList{{"A", "1"}, {"B", "2"}}));
}

// A panel of plain Qt controls standing for a module's: a number that is
// only typed when its box is ticked, and a list.
class SmallPanel : public QWidget {
public:
    SmallPanel()
    {
        level->setObjectName("Level");
        levelBox->setObjectName("LevelBox");
        pace->setObjectName("Pace");
        pace->addItems({"wolne", "normalne", "szybkie"});
        pace->setCurrentIndex(1);
        levelBox->setChecked(true);
        level->setText("1");
        QObject::connect(levelBox, &QCheckBox::toggled, level, &QLineEdit::setEnabled);
    }
    QLineEdit* level = new QLineEdit(this);
    QCheckBox* levelBox = new QCheckBox(this);
    QComboBox* pace = new QComboBox(this);
};

TEST(PanelProps, ReadsAndAppliesThroughTheControls)
{
    SmallPanel panel;
    EXPECT_EQ(PropsText(ReadPanelProps(&panel)), QStringLiteral("Level=1; LevelBox=1; Pace=normalne; "));

    const QStringList problems = ApplyPanelProps(&panel, ParseProps("Level=4; Pace=szybkie; "));
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(panel.level->text(), "4");
    EXPECT_EQ(panel.pace->currentText(), "szybkie");

    // The number is typed while the box is still ticked, then the box is
    // unticked, whatever the order in the text.
    EXPECT_TRUE(ApplyPanelProps(&panel, ParseProps("LevelBox=0; Level=7; ")).isEmpty());
    EXPECT_EQ(panel.level->text(), "7");
    EXPECT_FALSE(panel.levelBox->isChecked());
    EXPECT_FALSE(panel.level->isEnabled());
}

TEST(PanelProps, SaysWhatDidNotTake)
{
    SmallPanel panel;
    const QStringList problems = ApplyPanelProps(&panel, ParseProps("Nothing=1; Pace=biegiem; Level=2; "));
    ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].contains("Nothing")) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].contains("biegiem")) << problems[1].toStdString();
    // What could be applied was applied.
    EXPECT_EQ(panel.level->text(), "2");
    EXPECT_EQ(panel.pace->currentText(), "normalne");
    EXPECT_FALSE(ApplyPanelProps(nullptr, {}).isEmpty());
}

class PatientSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store_.Open(dir_.filePath("trainings.sqlite")));
        anna_ = *store_.FindPatient(*store_.AddPatient("Anna"));
        jan_ = *store_.FindPatient(*store_.AddPatient("Jan"));
    }
    TrainingRecord WithProps(const QString& props)
    {
        TrainingRecord record;
        record.Total = 1;
        record.Props = props;
        return record;
    }

    QTemporaryDir dir_;
    TrainingStore store_;
    Patient anna_;
    Patient jan_;
};

// Saved when changed, else the last training's, else the defaults.
TEST_F(PatientSettingsTest, TheSourcesInTheirOrder)
{
    const PropsList defaults = ParseProps("Level=1; ");
    EXPECT_EQ(ChooseSettings(store_, anna_.id, "Sentara", defaults)->source, SettingsSource::Defaults);

    ASSERT_TRUE(store_.AddTraining(anna_.id, "Sentara", WithProps("Level=2; ")));
    ASSERT_TRUE(store_.AddTraining(anna_.id, "Sentara", WithProps("Level=3; ")));
    ASSERT_TRUE(store_.AddTraining(anna_.id, "Inny", WithProps("Level=9; ")));
    auto chosen = ChooseSettings(store_, anna_.id, "Sentara", defaults);
    EXPECT_EQ(chosen->source, SettingsSource::LastTraining);
    EXPECT_EQ(PropsText(chosen->props), "Level=3; ");

    // A deleted training no longer speaks for the patient.
    ASSERT_TRUE(store_.DeleteTraining(store_.Trainings(anna_.id)[1].id));
    EXPECT_EQ(PropsText(ChooseSettings(store_, anna_.id, "Sentara", defaults)->props), "Level=2; ");

    ASSERT_TRUE(store_.SavePatientSettings(anna_.id, "Sentara", "Level=5; "));
    chosen = ChooseSettings(store_, anna_.id, "Sentara", defaults);
    EXPECT_EQ(chosen->source, SettingsSource::Saved);
    EXPECT_EQ(PropsText(chosen->props), "Level=5; ");
    EXPECT_EQ(ChooseSettings(store_, jan_.id, "Sentara", defaults)->source, SettingsSource::Defaults);
}

TEST_F(PatientSettingsTest, EachPatientSeesOwnSettingsAfterARestart)
{
    {
        SmallPanel panel;
        PatientSettings settings(store_, "Sentara", &panel);
        settings.ShowPatient(anna_);
        panel.pace->setCurrentText("szybkie");  // the therapist's change
        settings.ShowPatient(jan_);             // leaving Anna saves it
        EXPECT_EQ(panel.pace->currentText(), "normalne");
        panel.level->setText("6");
        EXPECT_TRUE(settings.SavePending());
    }
    // A new panel and store, as after a restart.
    TrainingStore store;
    ASSERT_TRUE(store.Open(dir_.filePath("trainings.sqlite")));
    SmallPanel panel;
    PatientSettings settings(store, "Sentara", &panel);
    const QString status = settings.ShowPatient(anna_);
    EXPECT_EQ(panel.pace->currentText(), "szybkie");
    EXPECT_EQ(panel.level->text(), "1");
    EXPECT_TRUE(status.contains("Anna")) << status.toStdString();
    settings.ShowPatient(jan_);
    EXPECT_EQ(panel.pace->currentText(), "normalne");
    EXPECT_EQ(panel.level->text(), "6");
    // No patient: the module's defaults.
    panel.level->setText("8");
    settings.ShowPatient(std::nullopt);
    EXPECT_EQ(panel.level->text(), "1");
}

TEST_F(PatientSettingsTest, ShowingSettingsIsNoChange)
{
    ASSERT_TRUE(store_.AddTraining(anna_.id, "Sentara", WithProps("Level=3; LevelBox=1; Pace=wolne; ")));
    SmallPanel panel;
    PatientSettings settings(store_, "Sentara", &panel);
    settings.ShowPatient(anna_);
    EXPECT_EQ(panel.level->text(), "3");
    EXPECT_TRUE(settings.SavePending());
    // Only putting the settings on the panel saved nothing: the last
    // training still decides.
    EXPECT_TRUE(store_.PatientSettings(anna_.id, "Sentara")->isNull());
}

TEST_F(PatientSettingsTest, AFailedSaveIsReported)
{
    SmallPanel panel;
    TrainingStore closed;  // never opened: every call fails
    PatientSettings settings(closed, "Sentara", &panel);
    QStringList reported;
    QObject::connect(&settings, &PatientSettings::saveFailed, [&](const QString& text) { reported.append(text); });
    const QString status = settings.ShowPatient(jan_);
    EXPECT_TRUE(status.contains("domyślne")) << status.toStdString();
    panel.level->setText("5");
    EXPECT_FALSE(settings.SavePending());
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("Nie zapisano ustawień")) << reported[0].toStdString();
}

#ifdef SENTARA_MODULE_DIR
// The real panel, reached as the host reaches it: applying a patient's
// settings gives the same parameter list as `sentara params --set` with the
// same assignments, so every check and coupling of the panel took part.
TEST(RealPanelProps, SameListAsTheSettingsTool)
{
    const QStringList sets = {"SentaraCkKategoria=1", "SentaraCBKategoria=Przedmioty różne",
                              "SentaraEPoziomWyzszy=70", "SentaraCkLitera=0", "SentaraCBSzybkosc=szybkie",
                              "SentaraECzasTreningu=15"};
    const QString params = testing::SettingsToolParams(sets);
    ASSERT_FALSE(params.isEmpty());
    const PropsList expected = ParseProps(params + "; ");
    ASSERT_FALSE(expected.isEmpty());

    ModuleCatalog catalog;
    QWidget* panel = testing::LoadBuiltModulePanel(catalog);
    ASSERT_NE(panel, nullptr);
    PropsList wanted;
    for (const QString& set : sets)
        wanted.append(ParseProps(set).front());
    const QStringList problems = ApplyPanelProps(panel, wanted);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    const PropsList shown = ReadPanelProps(panel);
    // The spinners have no value of their own on the host's side: their
    // edits carry the numbers.
    int compared = 0;
    for (const auto& [key, value] : expected) {
        const QString mine = PropsValue(shown, key);
        if (key.startsWith("SentaraUD"))
            continue;
        EXPECT_EQ(mine, value) << key.toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 20);
    // A number the panel refuses is named, and the panel keeps its own.
    const QStringList refused = ApplyPanelProps(panel, ParseProps("SentaraECzasTreningu=999; "));
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_EQ(PropsValue(ReadPanelProps(panel), "SentaraECzasTreningu"), "15");
    catalog.CloseAll();
}
#endif

} // namespace
} // namespace sentara::host
