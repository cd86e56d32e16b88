// sentara-panel-shots OUTDIR
//
// Saves PNGs of the settings form: as it is built (settings_default), with
// every coupling switched the way a therapist switches them, through the
// same entry checks (settings_switched), and its panel placed alone in a
// plain host window as a host embeds it (settings_embedded).
#include "platform/runtime_folder.h"
#include "settings/panel_assignment.h"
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
    const fs::path path = out / (std::string(name) + ".png");
    if (!widget->grab().save(QString::fromStdString(path.string()), "PNG")) {
        std::fprintf(stderr, "sentara-panel-shots: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt wants a runtime folder; without one it warns on every start.
    sentara::EnsureRuntimeFolder();
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("usage: sentara-panel-shots OUTDIR\n");
        return 0;
    }
    // An option it does not know is refused, never taken for a folder name.
    if (argc != 2 || (argv[1][0] == '-' && argv[1][1] != '\0')) {
        std::fprintf(stderr, "sentara-panel-shots: %s\nusage: sentara-panel-shots OUTDIR\n",
                     argc < 2    ? "missing OUTDIR"
                     : argc > 2 ? "too many arguments"
                                : (std::string("unknown option ") + argv[1]).c_str());
        return 2;
    }
    const fs::path out = argv[1];
    std::error_code error;
    fs::create_directories(out, error);
    if (!fs::is_directory(out)) {
        std::fprintf(stderr, "sentara-panel-shots: cannot make the folder %s\n", out.c_str());
        return 2;
    }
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
