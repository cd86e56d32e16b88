/*
 * Gives a finding's own Polish text, or a general sentence when it has none; anything other than
 * Error gets the milder wording.
 */
#include "material_check_texts.h"

namespace sentara::editor {

std::string PolishFindingText(const MaterialFinding& finding)
{
    if (!finding.polish.empty())
        return finding.polish;
    return finding.severity == MaterialFinding::Severity::Error
               ? "Ten wiersz materiału nie zostanie odczytany tak, jak napisano."
               : "Ten wiersz materiału zostanie odczytany, ale być może inaczej, niż zamierzono.";
}

} // namespace sentara::editor
