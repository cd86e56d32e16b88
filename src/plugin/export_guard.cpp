/*
 * Shows an error in a message box, letting no exception escape.
 */
#include "plugin/export_guard.h"

namespace sentara {

void ShowBoundaryError(const std::string& text, tk::TMsgIcon icon)
{
    try {
        tk::ShowMessage(text, {}, icon);
    } catch (...) {
    }
}

} // namespace sentara
