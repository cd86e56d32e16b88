// The therapist's keys during a training: a short card beside "Start" and
// the full list in a window that F1 opens.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QString>

#include <vector>

namespace sentara::host {

struct TherapistKey {
    QString keys;
    QString action;
    // Shown on the short card too, not only in the full list.
    bool onCard = true;
};

// Every key the exercise window answers to, in the order a training needs them.
std::vector<TherapistKey> TherapistKeys();

// How to pause on a keyboard without a Pause key.
QString LaptopPauseHint();

// The short card: the five keys of every training.
class KeyCard : public QFrame {
    Q_OBJECT
public:
    explicit KeyCard(QWidget* parent = nullptr);
};

// The full list with its notes.
class KeyCardDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeyCardDialog(QWidget* parent = nullptr);
};

} // namespace sentara::host
