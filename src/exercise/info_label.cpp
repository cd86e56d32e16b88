/*
 * Attaches a message label to a parent that can hold it and, on request, stretches it across that
 * parent's middle.
 */
#include "exercise/info_label.h"

namespace sentara {

namespace {

tk::TControl* WindowedOwner(tk::TControl* owner)
{
    // A null owner, or a chain with no windowed control, yields null.
    while (owner != nullptr && !owner->IsWindowed())
        owner = owner->Parent();
    return owner;
}

}  // namespace

TLInfo::TLInfo(tk::TControl* owner)
    : tk::TLabel(WindowedOwner(owner))
{
    SetAutoSize(false);
    SetTransparent(true);
    SetAlignment(tk::TAlignment::taCenter);
    SetLayout(tk::TTextLayout::tlCenter);
    SetLeft(0);
}

void TLInfo::FitToParent()
{
    const tk::TControl* parent = Parent();
    if (parent == nullptr)
        return;
    // Integer division: a client height of 768 gives 128, so the top is 320.
    const int height = parent->ClientHeight() / 6;
    SetBounds(0, (parent->ClientHeight() - height) / 2, parent->ClientWidth(), height);
}

}  // namespace sentara
