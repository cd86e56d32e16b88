// Helpers shared by the control tests: an archive with the clock bitmaps
// and the loudspeaker, a parent window of a given size, and mouse presses
// sent the way the windowing system sends them.
#pragma once

#include "controls/segment_clock.h"
#include "platform/text.h"
#include "resources/archive_fixture.h"
#include "resources/archive_writer.h"
#include "toolkit/control.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QMouseEvent>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sentara::testing {

// Every distinct bitmap name of the clock's frame table, each a small BMP
// with a colour of its own, except the names `without`.
inline std::vector<ArchiveEntry> ClockEntries(const std::set<std::string>& without = {})
{
    std::set<std::string> names;
    for (int frame = 0; frame < CClock::kFrames; ++frame)
        for (int segment = 0; segment < CClock::kSegments; ++segment)
            names.insert(CClock::BitmapName(frame, segment));
    std::vector<ArchiveEntry> entries;
    int colour = 0;
    for (const std::string& name : names) {
        if (without.count(name) == 0)
            entries.push_back({name, BitmapBytes(4, 4, qRgb(colour % 256, 40, 200))});
        ++colour;
    }
    return entries;
}

inline ArchiveEntry LoudspeakerEntry()
{
    using namespace sentara::literals;
    return {"std\\_głośnik.bmp"_cp, BitmapBytes(16, 16, qRgb(10, 20, 30))};
}

// An archive file in a temporary folder that goes with it.
class TestArchive {
public:
    explicit TestArchive(const std::vector<ArchiveEntry>& entries)
    {
        WriteArchive(entries, path());
    }
    std::filesystem::path path() const { return folder_ / "orv_Sentara.dat"; }
    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
};

// A borderless, unshown window of the given size to place controls on.
inline std::unique_ptr<tk::TForm> ParentWindow(int width, int height)
{
    auto form = std::make_unique<tk::TForm>();
    form->SetBorderStyle(tk::TBorderStyle::bsNone);
    form->SetBounds(0, 0, width, height);
    return form;
}

inline void SendMouse(tk::TControl& control, QEvent::Type type, int x, int y)
{
    const QPointF local(x, y);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, control.Widget()->mapToGlobal(local), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(control.Widget(), &event);
}

inline void PressInside(tk::TControl& control)
{
    SendMouse(control, QEvent::MouseButtonPress, control.Width() / 2, control.Height() / 2);
}

inline void ReleaseInside(tk::TControl& control)
{
    SendMouse(control, QEvent::MouseButtonRelease, control.Width() / 2, control.Height() / 2);
}

inline void ClickInside(tk::TControl& control)
{
    PressInside(control);
    ReleaseInside(control);
}

// Every control below `root`, depth first.
inline void ForEachControl(tk::TControl& root, const std::function<void(tk::TControl&)>& visit)
{
    for (tk::TControl* child : root.Children()) {
        visit(*child);
        ForEachControl(*child, visit);
    }
}

} // namespace sentara::testing
