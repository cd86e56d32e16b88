/*
 * Answers open message boxes by polling the top-level widgets on a timer, which also fires inside
 * the nested event loop that a modal box runs.
 */
#include "message_box_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>

namespace sentara::host {

MessageBoxWatch::MessageBoxWatch(int intervalMs)
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Sweep(); });
}

void MessageBoxWatch::Start()
{
    timer_.start();
}

void MessageBoxWatch::Stop()
{
    timer_.stop();
}

void MessageBoxWatch::Sweep()
{
    // Collected first: closing a box changes the list of top-level widgets.
    QList<QPointer<QMessageBox>> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            boxes.append(box);
    }
    for (const QPointer<QMessageBox>& box : boxes) {
        // Closing one box may hide or delete another. QPointer then reads as null, so a box that
        // has gone is neither touched nor noted.
        if (box == nullptr || !box->isVisible())
            continue;
        const QString message = QStringLiteral("%1: %2").arg(box->windowTitle(), box->text());
        messages_.append(message);
        std::fprintf(stderr, "orvalis-host: message box closed unattended: %s\n",
                     message.toLocal8Bit().constData());
        // A click gives the waiting caller a definite answer; reject() is left for a box with
        // neither a default nor an escape button.
        if (QAbstractButton* button = box->defaultButton())
            button->click();
        else if (QAbstractButton* escape = box->escapeButton())
            escape->click();
        else
            box->reject();
    }
}

} // namespace sentara::host
