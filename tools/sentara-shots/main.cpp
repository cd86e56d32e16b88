// sentara-shots OUTDIR
//
// Builds the control panel in the layouts the exercise uses (2, 11, 12 and
// 13, with the loudspeaker and the clock and without them) and in the
// right-block ones it does not use (0, 1, 5 to 9) at 1024 x 768 and
// 1920 x 1080, each along the bottom of a plain window that also holds the
// framed picture, plus status-text variants and the tempo dialog, and saves
// every one as a PNG in OUTDIR. The fixed bitmaps come from the sample
// pack's drawings, in an archive written to a temporary folder.
#include "bitmap_file.h"
#include "controls/control_panel.h"
#include "controls/framed_picture.h"
#include "controls/tempo_dialog.h"
#include "platform/text.h"
#include "resources/archive_writer.h"
#include "private_temp_folder.h"
#include "shot_program.h"
#include "standard_resources.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace sentara;
using namespace sentara::literals;
namespace fs = std::filesystem;

constexpr tk::TColor kWindowColour = 0x00A4D27D;

fs::path WriteBitmapArchive(const fs::path& folder)
{
    std::vector<ArchiveEntry> entries;
    for (const pack::StandardBitmap& bitmap : pack::StandardBitmaps())
        entries.push_back({bitmap.entryName, pack::EncodeBmp24(bitmap.image)});
    const fs::path path = folder / "orv_Sentara.dat";
    WriteArchive(entries, path);
    return path;
}

struct Shot {
    std::string name;
    int layout;
    bool flagA, flagB;
    int percent;
    int infoMode;
    int status;  // -1: the buttons
};

bool Save(QWidget* widget, const fs::path& path)
{
    return sentara::shots::SaveWidgetPicture(widget, path, "sentara-shots");
}

// One window as the exercise shows it: the picture above, the panel along
// the bottom, one eighth of the height.
bool TakeShot(const Shot& shot, int width, int height, const fs::path& archive, const fs::path& out)
{
    tk::TForm window;
    window.SetBorderStyle(tk::TBorderStyle::bsNone);
    window.SetBounds(0, 0, width, height);
    window.SetColor(kWindowColour);

    auto* picture = new TMyImage(&window);
    picture->setWidthProportion(shot.layout == 2 || shot.layout == 11 ? 0.4f : 0.29f);
    picture->resize();
    picture->setTop(height / 32);
    picture->setFrameColor(tk::clGreen);
    picture->setFrameWidth(10);
    picture->changeColor("fot\\pomarańczowy.jpg"_cp);

    auto* panel = new ControlPanel(&window, archive);
    const int panelHeight = height / 8;
    panel->SetBounds(0, height - panelHeight, width, panelHeight);
    panel->SetInfoMode(shot.infoMode);
    panel->BuildLayout(shot.layout, shot.flagA, shot.flagB, shot.percent, true, true);
    panel->SetInfoText(1, "Talvo");
    panel->SetInfoText(2, "0:03:12");
    panel->SetInfoText(3, "0:11:48");
    panel->SetInfoText(4, "7");
    panel->SetInfoText(5, "12");
    panel->SetInfoText(6, "3");
    panel->SetInfoText(7, "7");
    panel->SetCaptionColors(tk::clRed);
    panel->SetButtonsColor(tk::clWhite);
    panel->SetFrameWidths(3);
    panel->SetClockFraction(0.4f);
    if (shot.status >= 0)
        panel->ShowStatus(shot.status);

    // The whole window, and the panel alone at its own size.
    const std::string stem = shot.name + "_" + std::to_string(width) + "x" + std::to_string(height);
    const bool whole = Save(window.Widget(), out / (stem + ".png"));
    return Save(panel->Widget(), out / (stem + "_panel.png")) && whole;
}

// The tempo dialog is modal: a timer takes its picture and presses "OK".
bool ShootTempoDialog(const fs::path& out)
{
    bool saved = false;
    tk::TTimer timer;
    timer.SetInterval(50);
    timer.OnTimer = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = dynamic_cast<tk::TForm*>(tk::TControl::FromWidget(widget));
            if (form == nullptr || form->Name() != kTempoDialogName || !form->Visible())
                continue;
            timer.SetEnabled(false);
            saved = Save(widget, out / "tempo_dialog.png");
            form->SetModalResult(tk::mrOk);
            return;
        }
    };
    const int tempo = AskTempo(nullptr, 2);
    return saved && tempo == 2;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path out;
    if (const auto status = sentara::shots::TakeOutputFolder(argc, argv, "sentara-shots", out))
        return *status;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    std::optional<pack::PrivateTempFolder> temp;
    fs::path archive;
    try {
        temp.emplace("sentara-shots");
        archive = WriteBitmapArchive(temp->path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sentara-shots: cannot write the bitmap archive: %s\n", e.what());
        return 1;
    }

    const std::vector<Shot> shots = {
        {"layout02_both", 2, true, true, 40, 1, -1},   {"layout02_none", 2, false, false, 20, 1, -1},
        {"layout11_both", 11, true, true, 80, 2, -1},  {"layout11_none", 11, false, false, 60, 2, -1},
        {"layout12_both", 12, true, true, 40, 1, -1},  {"layout12_none", 12, false, false, 20, 1, -1},
        {"layout13_both", 13, true, true, 80, 2, -1},  {"layout13_none", 13, false, false, 60, 1, -1},
        {"status_poprawic", 13, true, true, 80, 2, 3}, {"status_prawidlowe", 2, true, true, 40, 1, 4},
        {"status_dobrze", 11, true, false, 70, 2, 0},
        // The right-block layouts, which the exercise does not use.
        {"layout00_both", 0, true, true, 40, 2, -1},   {"layout01_both", 1, true, true, 40, 2, -1},
        {"layout05_none", 5, false, false, 40, 2, -1}, {"layout06_both", 6, true, true, 40, 2, -1},
        {"layout07_none", 7, false, false, 40, 2, -1}, {"layout08_both", 8, true, true, 50, 2, -1},
        {"layout09_both", 9, true, true, 40, 2, -1},
    };
    bool ok = true;
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}})
        for (const Shot& shot : shots)
            ok = TakeShot(shot, width, height, archive, out) && ok;
    ok = ShootTempoDialog(out) && ok;
    return ok ? 0 : 1;
}
