/*
 * Plots trainings on a shared date axis, with two line series on a fixed left scale and a third on
 * a right scale that grows with the data. The constructor builds and wires the chart once; a
 * SetTrainings call then filters and sorts its input into plotted_ and rebuilds the points and the
 * ranges that depend on them. Hovering goes the other way: a point's time is looked up in plotted_
 * to find the training whose text the tooltip shows.
 */
#include "progress_chart.h"

#include "training_texts.h"

#include <QChart>
#include <QCursor>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace sentara::host {
namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// Milliseconds since the epoch, the unit QDateTimeAxis uses for x values. Points, sorting and the
// hover lookup share this one conversion, so their times agree.
qreal TimeOf(const StoredTraining& training)
{
    return static_cast<qreal>(DateTimeFromDays(training.record.StartTime).toMSecsSinceEpoch());
}

QLineSeries* MakeSeries(const QString& name, const QColor& colour)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->setColor(colour);
    // A single training is a point of its own, not a line of no length.
    series->setPointsVisible(true);
    series->setMarkerSize(7);
    return series;
}

} // namespace

ProgressChart::ProgressChart(QWidget* parent)
    : QChartView(parent),
      percent_(MakeSeries(tr("Poprawne odpowiedzi [%]"), QColor(0x1f, 0x77, 0xb4))),
      score_(MakeSeries(tr("Wynik (−100…100)"), QColor(0x2c, 0xa0, 0x2c))),
      level_(MakeSeries(tr("Ostatni poziom"), QColor(0xd6, 0x27, 0x28))),
      dateAxis_(new QDateTimeAxis),
      valueAxis_(new QValueAxis),
      levelAxis_(new QValueAxis)
{
    auto* chart = new QChart;
    chart->setTitle(tr("Postęp"));
    level_->setPen(QPen(level_->color(), 2, Qt::DashLine));
    for (QLineSeries* series : {percent_, score_, level_})
        chart->addSeries(series);

    dateAxis_->setTitleText(tr("Data treningu"));
    dateAxis_->setFormat(QStringLiteral("dd.MM.yyyy"));
    valueAxis_->setTitleText(tr("Poprawne [%] i wynik"));
    // Nine grid lines make eight steps of 25 (200 / 8), so the whole-number labels are exact.
    valueAxis_->setRange(-100, 100);
    valueAxis_->setTickCount(kGridLines);
    valueAxis_->setLabelFormat(QStringLiteral("%d"));
    levelAxis_->setTitleText(tr("Poziom"));
    levelAxis_->setTickCount(kGridLines);
    levelAxis_->setLabelFormat(QStringLiteral("%d"));
    // Its ticks fall on the value axis's grid lines; one grid is enough.
    levelAxis_->setGridLineVisible(false);
    chart->addAxis(dateAxis_, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    chart->addAxis(levelAxis_, Qt::AlignRight);
    // A series can attach an axis only when both are in the same chart, so this follows addSeries
    // and addAxis.
    for (QLineSeries* series : {percent_, score_}) {
        series->attachAxis(dateAxis_);
        series->attachAxis(valueAxis_);
    }
    level_->attachAxis(dateAxis_);
    level_->attachAxis(levelAxis_);
    for (QLineSeries* series : {percent_, score_, level_})
        connect(series, &QLineSeries::hovered, this, &ProgressChart::ShowPointTip);

    // The view takes ownership of the chart, which owns the series and axes added to it, so the
    // member pointers stay valid as long as the chart does.
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    // Gives the empty chart a valid date range: one day either side of now.
    SetTrainings({});
}

void ProgressChart::SetTrainings(const std::vector<StoredTraining>& trainings)
{
    plotted_.clear();
    for (const StoredTraining& training : trainings) {
        if (!HasNoTasks(training.record) && DateTimeFromDays(training.record.StartTime).isValid())
            plotted_.push_back(training);
    }
    std::stable_sort(plotted_.begin(), plotted_.end(),
                     [](const StoredTraining& a, const StoredTraining& b) { return TimeOf(a) < TimeOf(b); });

    QList<QPointF> percents;
    QList<QPointF> scores;
    QList<QPointF> levels;
    int highestLevel = 1;
    for (const StoredTraining& training : plotted_) {
        const qreal x = TimeOf(training);
        const TrainingRecord& r = training.record;
        percents.append({x, PercentCorrect(r)});
        scores.append({x, static_cast<double>(r.Score)});
        // A training without a level keeps its other two points but gets none here, so level_ can
        // hold fewer points and its indexes need not match plotted_.
        if (r.LevelStop > 0 && r.LevelStop != TrainingRecord::kNoLevel) {
            levels.append({x, static_cast<double>(r.LevelStop)});
            highestLevel = std::max(highestLevel, r.LevelStop);
        }
    }
    percent_->replace(percents);
    score_->replace(scores);
    level_->replace(levels);

    // Whole levels on each of the value axis's grid lines.
    const int intervals = kGridLines - 1;
    // Rounded up: for level 20, (20 + 7) / 8 = 3 gives 0 to 24 in threes. With highestLevel at its
    // least, 1, the range is 0 to 8.
    const int step = (highestLevel + intervals - 1) / intervals;
    levelAxis_->setRange(0, step * intervals);

    // A day on either side of a single training, else a twentieth of the
    // span, so the first and last points stay clear of the axes.
    QDateTime first = QDateTime::currentDateTime();
    QDateTime last = first;
    if (!plotted_.empty()) {
        first = DateTimeFromDays(plotted_.front().record.StartTime);
        last = DateTimeFromDays(plotted_.back().record.StartTime);
    }
    const qint64 span = first.msecsTo(last);
    // Several trainings within one day also get the full day, which keeps the range from
    // collapsing; a span of 100 days gets 5 days each side.
    const qint64 margin = span < kDayMs ? kDayMs : span / 20;
    dateAxis_->setRange(first.addMSecs(-margin), last.addMSecs(margin));
    // One tick more than trainings, within 3 to 7: none gives 3, four give 5, twenty give 7.
    dateAxis_->setTickCount(std::clamp(static_cast<int>(plotted_.size()) + 1, 3, 7));
    dateAxis_->setFormat(span < 2 * kDayMs ? QStringLiteral("dd.MM HH:mm") : QStringLiteral("dd.MM.yyyy"));
}

QString ProgressChart::PointDescription(const StoredTraining& training)
{
    const TrainingRecord& r = training.record;
    return tr("Trening %1, %2\npoprawne: %3% (%4 z %5), wynik: %6, ostatni poziom: %7")
        .arg(training.trainingNumber)
        .arg(DateText(r.StartTime))
        .arg(DecimalText(PercentCorrect(r), 0))
        .arg(r.Correct)
        .arg(r.Total)
        .arg(DecimalText(static_cast<double>(r.Score), 1))
        .arg(LevelText(r.LevelStop));
}

// On equal distance the earlier one in plotted_ wins. The pointer goes into plotted_, so it must
// not be kept past the next SetTrainings.
const StoredTraining* ProgressChart::TrainingAt(qreal msecsSinceEpoch) const
{
    const StoredTraining* nearest = nullptr;
    qreal best = 0;
    for (const StoredTraining& training : plotted_) {
        const qreal distance = std::abs(TimeOf(training) - msecsSinceEpoch);
        if (nearest == nullptr || distance < best) {
            nearest = &training;
            best = distance;
        }
    }
    return nearest;
}

void ProgressChart::ShowPointTip(const QPointF& point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    if (const StoredTraining* training = TrainingAt(point.x()))
        QToolTip::showText(QCursor::pos(), PointDescription(*training), this);
}

} // namespace sentara::host
