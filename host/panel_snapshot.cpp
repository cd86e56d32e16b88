/*
 * Turns the state of a panel's named controls into a JSON array and replays such an array on a
 * panel. Each entry carries a name and one setting, whose key tells the kind of control. Replaying
 * goes through PanelSettings, so controls are matched by name, and one that cannot be set adds a
 * line to the result without stopping the rest.
 */
#include "panel_snapshot.h"

#include "panel_settings.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace sentara::host {

QJsonArray SnapshotPanel(QWidget* panel)
{
    QJsonArray out;
    if (panel == nullptr)
        return out;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            continue;
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            out.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("checked"), box->isChecked()}});
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            out.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("checked"), radio->isChecked()}});
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            out.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("index"), list->currentIndex()}});
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QWidget* owner = edit->parentWidget();
            // Qt gives the edit inside a spin box an object name of its own, so the name check
            // above does not keep it out; the parent's type does.
            if (qobject_cast<QComboBox*>(owner) == nullptr && qobject_cast<QAbstractSpinBox*>(owner) == nullptr)
                out.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("text"), edit->text()}});
        }
    }
    return out;
}

QStringList ApplySnapshot(QWidget* panel, const QJsonArray& snapshot)
{
    PanelSettings settings(panel);
    QStringList failures;
    // Reads error() straight after the call that failed, since the next failure overwrites it.
    auto note = [&failures, &settings](bool ok) {
        if (!ok)
            failures << settings.error();
    };
    // One pass per kind of setting: an entry lacking the current key is skipped and taken in its
    // own pass. Handlers run by a click may change lists or edits, so those are set later and have
    // the last word.
    for (const char* key : {"checked", "index", "text"}) {
        for (const QJsonValue& value : snapshot) {
            const QJsonObject entry = value.toObject();
            const QString name = entry.value(QLatin1String("name")).toString();
            const QJsonValue setting = entry.value(QLatin1String(key));
            if (name.isEmpty() || setting.isUndefined())
                continue;
            if (QLatin1String(key) == QLatin1String("checked")) {
                // A radio button is unticked by ticking another of its group.
                auto* radio = panel ? panel->findChild<QRadioButton*>(name) : nullptr;
                // In a group saved as A false, B true, the entry for A is skipped and the click on
                // B clears A.
                if (radio != nullptr && !setting.toBool())
                    continue;
                note(settings.SetChecked(name, setting.toBool()));
            } else if (QLatin1String(key) == QLatin1String("index")) {
                note(settings.SelectItem(name, setting.toInt()));
            } else {
                note(settings.SetText(name, setting.toString()));
            }
        }
    }
    return failures;
}

} // namespace sentara::host
