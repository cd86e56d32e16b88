// Changes controls of a module's settings panel by their object names, the
// way a therapist would: a check box is clicked (so the panel's own couplings
// run), a list gets a new selection, an edit a new text.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace sentara::host {

class PanelSettings {
public:
    explicit PanelSettings(QWidget* panel) : panel_(panel) {}

    bool SelectItem(const QString& name, int index);
    bool SetChecked(const QString& name, bool checked);
    bool SetText(const QString& name, const QString& text);
    // The text of an edit, or a null string (with error()) when there is none.
    QString Text(const QString& name);
    // Presses a spinner's arrow `steps` times (negative: the down arrow).
    // A spin box is stepped; any other widget is clicked in its upper or
    // lower half, as a spinner of two arrow halves takes it.
    bool StepSpinner(const QString& name, int steps);

    // What the last failed call could not do.
    const QString& error() const { return error_; }

private:
    // The control called `name`, or the first widget of type T inside it
    // (a control may wrap the Qt widget that does the work).
    template <class T>
    T* Find(const QString& name, const char* kind);

    QPointer<QWidget> panel_;
    QString error_;
};

} // namespace sentara::host
