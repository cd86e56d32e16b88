/*
 * Builds a small modal window in code, shows it, and reads the choice from its three radio buttons
 * once it has closed. The modal result is not looked at, so OK and any other way of closing give
 * the same answer.
 */
#include "controls/tempo_dialog.h"

#include "platform/text.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/radio_button.h"

#include <array>
#include <memory>

namespace sentara {

using namespace sentara::literals;

const char* const kTempoDialogName = "TempoDialog";

int AskTempo(tk::TControl* /*owner*/, int current)
{
    // The dialog is a window of its own, centred on the screen; it and all
    // its controls go when this function returns.
    auto form = std::make_unique<tk::TForm>();
    form->SetName(kTempoDialogName);
    form->SetBorderStyle(tk::TBorderStyle::bsDialog);
    form->SetCaption("Przyspieszenie");
    form->SetWidth(200);
    form->SetHeight(185);
    form->SetPosition(tk::TPosition::poScreenCenter);

    auto* prompt = new tk::TLabel(form.get());
    prompt->SetCaption("Określ tempo zadania:"_cp);
    prompt->SetAutoSize(false);
    prompt->SetBounds(8, 8, 177, 20);

    auto* group = new tk::TGroupBox(form.get());
    group->SetCaption("Tempo");
    // With the form 200 wide the group gets 200 - 24 = 176, and each radio button in it 176 - 28 -
    // 8 = 140. The buttons start at 18, 38 and 58 from the top.
    group->SetBounds(8, 28, form->Width() - 3 * 8, 85);

    const std::array<std::string, 3> captions = {"wolne (domyślne)"_cp, "normalne", "szybkie"};
    std::array<tk::TRadioButton*, 3> choices{};
    for (int i = 0; i < 3; ++i) {
        choices[i] = new tk::TRadioButton(group);
        choices[i]->SetName("RBTempo" + std::to_string(i + 1));
        choices[i]->SetCaption(captions[i]);
        choices[i]->SetBounds(28, 18 + 20 * i, group->Width() - 28 - 8, 17);
    }
    // Any other value leaves the three buttons as they were created, which is how the result can
    // be 0.
    if (current >= 1 && current <= 3)
        choices[current - 1]->SetChecked(true);

    auto* ok = new tk::TButton(form.get());
    ok->SetName("BOk");
    ok->SetCaption("OK");
    ok->SetBounds(100, 120, 82, 30);
    ok->SetModalResult(tk::mrOk);
    ok->SetDefault(true);

    // Blocks until the dialog closes. The form object outlives the call, so the buttons can still
    // be read below.
    form->ShowModal();

    for (int i = 0; i < 3; ++i) {
        if (choices[i]->Checked())
            return i + 1;
    }
    return 0;
}

} // namespace sentara
