/*
 * Drives the controls of a settings panel by object name and reports failures as text. The public
 * methods go through Find, which resolves the name to a widget of the Qt type they need, and then
 * act on that widget so that the panel's own handlers run. A failure leaves its reason in error_.
 * Success does not clear error_, so read it only right after a failed call.
 */
#include "panel_settings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

namespace sentara::host {

template <class T>
T* PanelSettings::Find(const QString& name, const char* kind)
{
    if (panel_ == nullptr) {
        error_ = QStringLiteral("there is no settings panel to set %1 on").arg(name);
        return nullptr;
    }
    // findChild() looks at descendants only, so the panel's own name is compared first.
    QObject* control = panel_->objectName() == name ? panel_.data() : panel_->findChild<QObject*>(name);
    if (control == nullptr) {
        error_ = QStringLiteral("the settings panel has no control %1").arg(name);
        return nullptr;
    }
    if (auto* typed = qobject_cast<T*>(control))
        return typed;
    if (auto* inner = control->findChild<T*>())
        return inner;
    error_ = QStringLiteral("%1 on the settings panel is not %2").arg(name, QLatin1String(kind));
    return nullptr;
}

bool PanelSettings::SelectItem(const QString& name, int index)
{
    auto* list = Find<QComboBox>(name, "a list");
    if (list == nullptr)
        return false;
    // With 3 items, 0 to 2 are accepted; 3 is refused, and so is -1, which would clear the
    // selection.
    if (index < 0 || index >= list->count()) {
        error_ = QStringLiteral("%1 has %2 items; there is no item %3").arg(name).arg(list->count()).arg(index);
        return false;
    }
    list->setCurrentIndex(index);
    return true;
}

bool PanelSettings::SetChecked(const QString& name, bool checked)
{
    auto* box = Find<QAbstractButton>(name, "a check box");
    if (box == nullptr)
        return false;
    if (box->isChecked() != checked)
        box->click();  // runs the panel's own handlers, unlike setChecked()
    // click() does nothing on a disabled button and cannot unselect a radio button of an exclusive
    // group, so the state is read again to tell.
    if (box->isChecked() != checked) {
        error_ = QStringLiteral("%1 could not be %2 (is it disabled?)")
                     .arg(name, checked ? QLatin1String("ticked") : QLatin1String("unticked"));
        return false;
    }
    return true;
}

bool PanelSettings::SetText(const QString& name, const QString& text)
{
    auto* edit = Find<QLineEdit>(name, "an edit");
    if (edit == nullptr)
        return false;
    // setText() emits textChanged but neither textEdited nor editingFinished, so handlers on those
    // two do not run.
    edit->setText(text);
    return true;
}

QString PanelSettings::Text(const QString& name)
{
    auto* edit = Find<QLineEdit>(name, "an edit");
    return edit != nullptr ? edit->text() : QString();
}

bool PanelSettings::StepSpinner(const QString& name, int steps)
{
    auto* widget = Find<QWidget>(name, "a control");
    if (widget == nullptr)
        return false;
    // stepBy() would move even a disabled spin box, so this check comes before both ways of
    // stepping.
    if (!widget->isEnabled()) {
        error_ = QStringLiteral("%1 is disabled").arg(name);
        return false;
    }
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(widget)) {
        spinBox->stepBy(steps);
        return true;
    }
    // On a widget 40 wide and 20 high, 2 steps click twice at (20, 5) and -3 steps click three
    // times at (20, 15); 0 steps click nothing and still return true.
    const QPointF point(widget->width() / 2.0, steps > 0 ? widget->height() / 4.0 : widget->height() * 3.0 / 4.0);
    const QPointF global = widget->mapToGlobal(point);
    for (int i = 0; i < std::abs(steps); ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }
    return true;
}

} // namespace sentara::host
