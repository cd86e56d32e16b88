// Settings given as KEY=VALUE texts (the command line, simulations), applied
// to the settings form the way a therapist's input would reach the
// controls, so that every check and coupling of the panel runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tk {
class TControl;
}

namespace sentara {

class TSentaraPanelForm;

// The settings form as the module builds it, not shown. Needs a
// QApplication (the caller's job).
std::unique_ptr<TSentaraPanelForm> MakeOffscreenSettingsForm();

// The control on the settings panel whose final name is `nameCp1250`
// (SentaraEPoziom, Sentara18, ...), or null.
tk::TControl* FindPanelControl(TSentaraPanelForm& form, std::string_view nameCp1250);

// Applies one setting to the control named `keyUtf8`:
// - an edit gets the text as typed, then the leave check (a refused number
//   is an error carrying the panel's message);
// - a check box 0 or 1, a radio button 1 (0 only when it is not selected:
//   a radio button is unselected by selecting another one);
// - a list the text of one of its items, or an item index; an editable
//   list also takes any other text as typed;
// - a spinner a position, reached by clicks, as the user would.
// Hidden, disabled or read-only controls take nothing. Returns nothing on
// success, else a UTF-8 error text that names the key; on error the panel is
// unchanged, except that a refused edit shows its earlier text again.
std::optional<std::string> ApplyPanelSetting(TSentaraPanelForm& form, std::string_view keyUtf8,
                                             std::string_view valueUtf8);

} // namespace sentara
