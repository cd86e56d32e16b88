#include "panel_props.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace sentara::host {
namespace {

// The radio buttons of a radio group: unnamed buttons directly inside a
// named group box. A plain group box holds named controls instead.
QList<QRadioButton*> GroupButtons(QGroupBox* box)
{
    QList<QRadioButton*> buttons;
    for (QRadioButton* button : box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->objectName().isEmpty())
            buttons.append(button);
    }
    return buttons;
}

// The value a control shows, in the form the panel's own list writes it;
// a null string for a widget that holds no setting.
QString ValueOf(QWidget* widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr)
            return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        return {};
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        const QList<QRadioButton*> buttons = GroupButtons(box);
        if (buttons.isEmpty())
            return {};
        const auto checked = std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->isChecked(); });
        return QString::number(checked == buttons.end() ? -1 : static_cast<int>(checked - buttons.begin()));
    }
    return {};
}

// A named control of the panel (the panel itself included), or null.
QWidget* Control(QWidget* panel, const QString& name)
{
    if (panel->objectName() == name)
        return panel;
    return panel->findChild<QWidget*>(name);
}

// As the therapist's input: a hidden or disabled control takes nothing.
// Hidden counts within the panel, which itself may not be on screen.
bool Usable(const QWidget* widget)
{
    return widget->isEnabled() && !widget->isHidden();
}

// Closes the message boxes the panel opens while settings are typed (it
// shows one for a refused number) and keeps their texts.
class MessageCatcher {
public:
    MessageCatcher()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Sweep(); });
        timer_.start();
    }
    QStringList texts;

private:
    void Sweep()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible())
                continue;
            texts.append(box->text().simplified());
            if (QAbstractButton* button = box->defaultButton())
                button->click();
            else
                box->reject();
        }
    }
    QTimer timer_;
};

// Enter, type, leave: the panel checks the number when the edit is left.
void Type(QLineEdit* edit, const QString& text)
{
    QPointer<QLineEdit> alive(edit);
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(edit, &in);
    if (alive == nullptr)
        return;
    edit->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(edit, &out);
}

void Select(QComboBox* list, const QString& text)
{
    const int index = list->findText(text, Qt::MatchExactly);
    if (index >= 0)
        list->setCurrentIndex(index);
    else if (list->isEditable())
        list->setEditText(text);
}

enum class Pass { TickAndChoose, Type, Untick };

void ApplyOne(QWidget* control, const QString& value, Pass pass)
{
    if (!Usable(control) || ValueOf(control) == value)
        return;
    auto* check = qobject_cast<QCheckBox*>(control);
    auto* radio = qobject_cast<QRadioButton*>(control);
    switch (pass) {
    case Pass::TickAndChoose:
        // click() runs the panel's handlers as the mouse would.
        if ((check != nullptr || radio != nullptr) && value == QLatin1String("1"))
            static_cast<QAbstractButton*>(control)->click();
        else if (auto* list = qobject_cast<QComboBox*>(control))
            Select(list, value);
        else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            const QList<QRadioButton*> buttons = GroupButtons(box);
            bool ok = false;
            const int index = value.toInt(&ok);
            if (ok && index >= 0 && index < buttons.size() && buttons[index]->isEnabled())
                buttons[index]->click();
        }
        break;
    case Pass::Type:
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit != nullptr && !edit->isReadOnly())
            Type(edit, value);
        break;
    case Pass::Untick:
        // A radio button is unselected by selecting another of its group.
        if (check != nullptr && value == QLatin1String("0"))
            check->click();
        break;
    }
}

} // namespace

PropsList ReadPanelProps(QWidget* panel)
{
    PropsList props;
    if (panel == nullptr)
        return props;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QString value = ValueOf(widget);
        if (!value.isNull())
            props.append({name, value});
    }
    std::sort(props.begin(), props.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return props;
}

QStringList ApplyPanelProps(QWidget* panel, const PropsList& props)
{
    QStringList problems;
    if (panel == nullptr)
        return {QObject::tr("Ćwiczenie nie ma panelu ustawień.")};
    MessageCatcher messages;
    for (int round = 0; round < 2; ++round) {
        for (const Pass pass : {Pass::TickAndChoose, Pass::Type, Pass::Untick}) {
            for (const auto& [key, value] : props) {
                if (QWidget* control = Control(panel, key))
                    ApplyOne(control, value, pass);
            }
        }
    }
    for (const auto& [key, value] : props) {
        QWidget* control = Control(panel, key);
        if (control == nullptr) {
            problems.append(QObject::tr("%1: panel nie ma takiego ustawienia").arg(key));
            continue;
        }
        // A disabled row (its box unticked) has no say in a training, and
        // its number cannot be typed; only what is in force counts.
        const QString shown = ValueOf(control);
        if (!shown.isNull() && shown != value && Usable(control))
            problems.append(QObject::tr("%1: zamiast „%2” panel pokazuje „%3”").arg(key, value, shown));
    }
    for (const QString& text : messages.texts)
        problems.append(QObject::tr("panel odmówił: %1").arg(text));
    return problems;
}

} // namespace sentara::host
