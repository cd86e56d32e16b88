// TTimer: a window timer. Interval 1000 ms and enabled at creation; OnTimer
// runs on the user-interface thread. Ticks that fall due while the thread is
// busy are not queued: after a long block exactly one tick follows.
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <string_view>

class QTimer;

namespace tk {

class TControl;

class TTimer : public QObject {
public:
    // With an owner the timer is destroyed with it (deleting it earlier is
    // fine too).
    explicit TTimer(TControl* owner = nullptr);
    ~TTimer() override;
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    int Interval() const { return interval_; }
    // Milliseconds; 0 (or less) stops the ticks until a positive interval.
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling (again) starts a fresh interval.
    void SetEnabled(bool on);

    // Name in CP1250 (kept as the object name in UTF-8).
    std::string Name() const;
    void SetName(std::string_view cp1250);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Runs OnTimer now, as a tick does (test drivers use it).
    void Fire();

    std::function<void()> OnTimer;

private:
    void Update();

    QTimer* timer_;
    int interval_ = 1000;
    bool enabled_ = true;
    int tag_ = 0;
};

} // namespace tk
