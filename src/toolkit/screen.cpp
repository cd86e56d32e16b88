/*
 * Reads the primary screen's size afresh at each call and keeps at most one override cursor of its
 * own on Qt's stack.
 */
#include "toolkit/screen.h"

#include "toolkit/qt_text.h"

#include <QGuiApplication>
#include <QScreen>

namespace tk {

namespace {

QSize PrimarySize()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return QSize(1024, 768);
}

} // namespace

int TScreen::Width() const { return PrimarySize().width(); }
int TScreen::Height() const { return PrimarySize().height(); }

void TScreen::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    // Qt stacks override cursors, so the earlier one is popped first; otherwise crDefault would
    // leave it showing.
    if (overridden_) {
        QGuiApplication::restoreOverrideCursor();
        overridden_ = false;
    }
    if (cursor != crDefault) {
        QGuiApplication::setOverrideCursor(detail::ToQCursor(cursor));
        overridden_ = true;
    }
}

TScreen& Screen()
{
    static TScreen screen;
    return screen;
}

} // namespace tk
