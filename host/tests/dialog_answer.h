// Answers a modal dialog a test opens: while the dialog's own loop runs, a
// timer finds the first visible top-level widget of type T and hands it to
// `answer` once.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace sentara::host::testing {

template <class T>
class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void(T*)> answer) : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<T*>(widget); dialog != nullptr && dialog->isVisible()) {
                    timer_.stop();
                    seen_ = true;
                    answer_(dialog);
                    return;
                }
            }
        });
        timer_.start(10);
    }
    bool seen() const { return seen_; }

private:
    std::function<void(T*)> answer_;
    QTimer timer_;
    bool seen_ = false;
};

} // namespace sentara::host::testing
