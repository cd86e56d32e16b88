// Message boxes through a replaceable sink: the default shows a Qt message
// box (on the "offscreen" platform it only logs to stderr and answers with
// the default button, so nothing blocks); tests and hosts put their own.
#pragma once

#include "toolkit/types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

enum class TMsgIcon { None, Information, Warning, Error, Question };
enum class TMsgButtons { Ok, OkCancel, Cancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// One message as the sink receives it; texts in CP1250.
struct TMessage {
    std::string text;
    std::string caption;
    TMsgIcon icon = TMsgIcon::Information;
    TMsgButtons buttons = TMsgButtons::Ok;
};

// Returns the modal result of the pressed button (mrOk, mrCancel, mrYes...).
using TMessageSink = std::function<TModalResult(const TMessage&)>;

// Shows a message and returns the pressed button's result.
TModalResult ShowMessage(std::string_view text, std::string_view caption = {},
                         TMsgIcon icon = TMsgIcon::Information,
                         TMsgButtons buttons = TMsgButtons::Ok);

// Replaces the sink and returns the previous one; an empty sink restores the
// default.
TMessageSink SetMessageSink(TMessageSink sink);
// The result of the first button of a button set (what Enter would press).
TModalResult DefaultResult(TMsgButtons buttons);
// The default sink, for a sink that wants to pass a message on.
TModalResult DefaultMessageSink(const TMessage& message);

// Records every message while it lives and answers each with `reply` (the
// default button when mrNone); the sink before it comes back afterwards.
class ScopedMessageRecorder {
public:
    explicit ScopedMessageRecorder(TModalResult reply = mrNone);
    ~ScopedMessageRecorder();
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

    const std::vector<TMessage>& Messages() const { return messages_; }
    void Clear() { messages_.clear(); }
    void SetReply(TModalResult reply) { reply_ = reply; }

private:
    std::vector<TMessage> messages_;
    TModalResult reply_;
    TMessageSink previous_;
};

} // namespace tk
