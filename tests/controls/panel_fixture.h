// A control panel as the exercise window holds it: along the bottom of a
// window, one eighth of its height, with an archive that has the clock
// bitmaps and the loudspeaker.
#pragma once

#include "controls/control_panel.h"
#include "controls_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace sentara::testing {

class PanelTest : public ::testing::Test {
protected:
    // Window `width` x `height`; the panel gets `panelHeight` (default
    // height / 8) and the full width.
    void MakePanel(int width, int height, int panelHeight = -1)
    {
        panel = nullptr;
        window = ParentWindow(width, height);
        if (panelHeight < 0)
            panelHeight = height / 8;
        panel = new ControlPanel(window.get(), archiveFile.path());
        panel->SetBounds(0, height - panelHeight, width, panelHeight);
    }

    void SetUp() override { MakePanel(1024, 768); }

    ControlButton* Button(PanelButton slot) const { return panel->Button(slot); }

    // The control of a short name: a button name, "clock", "loudspeaker",
    // "info" or "status"; null when the layout has none.
    tk::TControl* Find(const std::string& name) const
    {
        if (name == "clock")
            return panel->Clock();
        if (name == "loudspeaker")
            return panel->Loudspeaker();
        if (name == "info")
            return panel->PanelInfo();
        if (name == "status")
            return panel->StatusLabel();
        static const char* const names[kPanelButtons] = {"PTak", "PNie", "PGotowe", "PDobrze", "PZle",
                                                          "PMinalCzas", "PDalej", "PSpare", "PNext"};
        for (int i = 0; i < kPanelButtons; ++i) {
            if (name == names[i])
                return panel->Button(static_cast<PanelButton>(i));
        }
        ADD_FAILURE() << "no control called " << name;
        return nullptr;
    }

    TestArchive archiveFile{[] {
        auto entries = ClockEntries();
        entries.push_back(LoudspeakerEntry());
        return entries;
    }()};
    std::unique_ptr<tk::TForm> window;
    ControlPanel* panel = nullptr;  // owned by the window
};

} // namespace sentara::testing
