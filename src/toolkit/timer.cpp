#include "toolkit/timer.h"

#include "toolkit/control.h"
#include "toolkit/qt_text.h"

#include <QTimer>
#include <QWidget>

namespace tk {

TTimer::TTimer(TControl* owner)
    : QObject(owner ? owner->Widget() : nullptr), timer_(new QTimer(this))
{
    // A repeating Qt timer does not catch up on missed ticks: after a block
    // it fires once and then keeps its period.
    timer_->setTimerType(Qt::CoarseTimer);
    QObject::connect(timer_, &QTimer::timeout, this, [this] { Fire(); });
    Update();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int ms)
{
    interval_ = ms;
    Update();
}

void TTimer::SetEnabled(bool on)
{
    enabled_ = on;
    Update();
}

void TTimer::Update()
{
    timer_->stop();
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
}

std::string TTimer::Name() const { return detail::FromQt(objectName()); }
void TTimer::SetName(std::string_view cp1250) { setObjectName(detail::ToQt(cp1250)); }

void TTimer::Fire()
{
    // From a copy: the handler may replace itself.
    if (OnTimer) {
        const std::function<void()> handler = OnTimer;
        handler();
    }
}

} // namespace tk
