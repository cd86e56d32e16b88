/*
 * Routes every message through one replaceable sink shared by the whole program. ShowMessage packs
 * its arguments into a TMessage and hands it to the installed sink, or to DefaultMessageSink when
 * none is set. The table in ButtonsOf ties Qt's buttons to modal results, and its first row serves
 * as the default answer both in the dialog and without one. ScopedMessageRecorder swaps itself in
 * and puts the earlier sink back, so nested recorders must end in reverse order.
 */
#include "toolkit/message_box.h"

#include "toolkit/qt_text.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace tk {

namespace {

TMessageSink& CurrentSink()
{
    // Built at the first call, so code that runs during static initialisation can already use it.
    static TMessageSink sink;
    return sink;
}

QMessageBox::Icon QtIcon(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::Warning: return QMessageBox::Warning;
    case TMsgIcon::Error: return QMessageBox::Critical;
    case TMsgIcon::Question: return QMessageBox::Question;
    case TMsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonRow {
    QMessageBox::StandardButton button;
    TModalResult result;
};

// Order matters: the first row is the default, so YesNoCancel answers mrYes when nobody can be
// asked.
std::vector<ButtonRow> ButtonsOf(TMsgButtons buttons)
{
    switch (buttons) {
    case TMsgButtons::Ok: return {{QMessageBox::Ok, mrOk}};
    case TMsgButtons::OkCancel: return {{QMessageBox::Ok, mrOk}, {QMessageBox::Cancel, mrCancel}};
    case TMsgButtons::Cancel: return {{QMessageBox::Cancel, mrCancel}};
    case TMsgButtons::YesNo: return {{QMessageBox::Yes, mrYes}, {QMessageBox::No, mrNo}};
    case TMsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, mrYes}, {QMessageBox::No, mrNo}, {QMessageBox::Cancel, mrCancel}};
    case TMsgButtons::RetryCancel:
        return {{QMessageBox::Retry, mrRetry}, {QMessageBox::Cancel, mrCancel}};
    case TMsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, mrAbort}, {QMessageBox::Retry, mrRetry}, {QMessageBox::Ignore, mrIgnore}};
    }
    // Reached only for a value outside the enumerators; it keeps the list non-empty, which the
    // callers' front() relies on.
    return {{QMessageBox::Ok, mrOk}};
}

bool Headless()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") ||
           QGuiApplication::platformName() == QLatin1String("minimal");
}

} // namespace

TModalResult DefaultResult(TMsgButtons buttons)
{
    return ButtonsOf(buttons).front().result;
}

TModalResult DefaultMessageSink(const TMessage& message)
{
    if (Headless() || !QGuiApplication::instance()) {
        // Nobody can answer a box here: log it and take the default button.
        std::fprintf(stderr, "[message] %s: %s\n", detail::ToQt(message.caption).toUtf8().constData(),
                     detail::ToQt(message.text).toUtf8().constData());
        return DefaultResult(message.buttons);
    }
    QMessageBox box(QtIcon(message.icon), detail::ToQt(message.caption), detail::ToQt(message.text));
    const std::vector<ButtonRow> rows = ButtonsOf(message.buttons);
    QMessageBox::StandardButtons set;
    for (const ButtonRow& row : rows)
        set |= row.button;
    box.setStandardButtons(set);
    box.setDefaultButton(rows.front().button);
    // exec() runs its own event loop: timers and other events are still handled before it returns,
    // so program state may have changed by then. For a standard button it returns that button's
    // enum value, which the rows are matched against.
    const int pressed = box.exec();
    for (const ButtonRow& row : rows)
        if (row.button == pressed)
            return row.result;
    // Closed without a button: the box's escape answer, else the default.
    return rows.size() == 1 ? rows.front().result : mrCancel;
}

TModalResult ShowMessage(std::string_view text, std::string_view caption, TMsgIcon icon,
                         TMsgButtons buttons)
{
    // Copies both views, so the message does not depend on the caller's buffers.
    TMessage message{std::string(text), std::string(caption), icon, buttons};
    // Copy the sink: it may replace itself while it runs.
    const TMessageSink sink = CurrentSink();
    return sink ? sink(message) : DefaultMessageSink(message);
}

TMessageSink SetMessageSink(TMessageSink sink)
{
    TMessageSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

ScopedMessageRecorder::ScopedMessageRecorder(TModalResult reply) : reply_(reply)
{
    // The sink holds this object's address, so the recorder must stay in place while installed;
    // its deleted copy operations ensure that.
    previous_ = SetMessageSink([this](const TMessage& message) {
        messages_.push_back(message);
        // reply_ is read at each message, so SetReply affects the ones that follow.
        return reply_ != mrNone ? reply_ : DefaultResult(message.buttons);
    });
}

ScopedMessageRecorder::~ScopedMessageRecorder()
{
    SetMessageSink(std::move(previous_));
}

} // namespace tk
