// sentara-panel-shots OUTDIR
//
// Saves PNGs of the settings form: as it is built (settings_default), with
// every coupling switched the way a therapist switches them, through the
// same entry checks (settings_switched), and its panel placed alone in a
// plain host window as a host embeds it (settings_embedded).
#include "settings/panel_assignment.h"
#include "shot_program.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/panel.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

namespace {

using namespace sentara;
namespace fs = std::filesystem;

// Every coupling of the panel away from its default: the material sets
// instead of the level, groups of sentences with the instruction, no
// picture (so no caption), the first syllable instead of the first letter,
// spoken sentences with five repetitions, a reaction time, the thresholds
// moved, independent work, every feedback and every device.
const std::pair<const char*, const char*> kSwitched[] = {
    {"SentaraCkKategoria", "1"},
    {"SentaraCBKategoria", "Klimat"},
    {"SentaraRBGrupy", "1"},
    {"Sentara17", "1"},
    {"Sentara18", "0"},
    {"Sentara16", "1"},
    {"SentaraCkPrezentacjaSluchowaZdan", "1"},
    {"SentaraCBLiczbaPowtorzen", "5"},
    {"SentaraCkCzasReakcji", "1"},
    {"SentaraECzasReakcji", "120"},
    {"SentaraECzasTreningu", "45"},
    {"SentaraEPoziomWyzszy", "70"},
    {"SentaraRBSamodzielny", "1"},
    {"SentaraCkInformacjaSluchowa", "1"},
    {"SentaraCkInformacjaZmianyPoziomu", "1"},
    {"SentaraCkPanel", "1"},
    {"SentaraCkEkran", "1"},
    {"SentaraCBInfoPanel", "wszystko"},
    {"SentaraCBSzybkosc", "szybkie"},
};

bool Save(QWidget* widget, const fs::path& out, const char* name)
{
    return sentara::shots::SaveWidgetPicture(widget, out / (std::string(name) + ".png"), "sentara-panel-shots");
}

} // namespace

int main(int argc, char** argv)
{
    fs::path out;
    if (const auto status = sentara::shots::TakeOutputFolder(argc, argv, "sentara-panel-shots", out))
        return *status;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    bool ok = true;

    {
        const auto form = MakeOffscreenSettingsForm();
        form->Show();
        ok = Save(form->Widget(), out, "settings_default") && ok;
        for (const auto& [key, value] : kSwitched) {
            if (const auto refused = ApplyPanelSetting(*form, key, value)) {
                std::fprintf(stderr, "sentara-panel-shots: %s\n", refused->c_str());
                ok = false;
            }
        }
        ok = Save(form->Widget(), out, "settings_switched") && ok;
        form->Hide();
    }
    {
        // A host window holding the panel alone; the form never shows.
        const auto form = MakeOffscreenSettingsForm();
        QWidget host;
        host.setWindowTitle(QStringLiteral("Ustawienia"));
        host.resize(form->Panel_Sentara->Width() + 40, form->Panel_Sentara->Height() + 40);
        form->Panel_Sentara->SetParentWidget(&host);
        form->Panel_Sentara->SetLeft(20);
        form->Panel_Sentara->SetTop(20);
        host.show();
        ok = Save(&host, out, "settings_embedded") && ok;
        host.hide();
        form->Panel_Sentara->SetParent(form.get());
    }
    return ok ? 0 : 1;
}
