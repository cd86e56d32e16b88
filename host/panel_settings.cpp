#include "panel_settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace sentara::host {

template <class T>
T* PanelSettings::Find(const QString& name, const char* kind)
{
    if (panel_ == nullptr) {
        error_ = QStringLiteral("there is no settings panel to set %1 on").arg(name);
        return nullptr;
    }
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
    edit->setText(text);
    return true;
}

bool PanelSettings::SetNumber(const QString& name, int value)
{
    auto* spinner = Find<QSpinBox>(name, "a spinner");
    if (spinner == nullptr)
        return false;
    if (value < spinner->minimum() || value > spinner->maximum()) {
        error_ = QStringLiteral("%1 takes %2 to %3, not %4")
                     .arg(name)
                     .arg(spinner->minimum())
                     .arg(spinner->maximum())
                     .arg(value);
        return false;
    }
    spinner->setValue(value);
    return true;
}

} // namespace sentara::host
