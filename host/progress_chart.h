// A patient's progress over time: per training the share of correct answers
// and the score on the left axis, the level reached on the right one, at the
// training's date. Trainings without tasks have nothing to plot and are left
// out.
#pragma once

#include "training_store.h"

#include <QChartView>

#include <vector>

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace sentara::host {

class ProgressChart : public QChartView {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);

    void SetTrainings(const std::vector<StoredTraining>& trainings);

    // What hovering the training's points says.
    static QString PointDescription(const StoredTraining& training);
    // The training nearest to a point's time on the date axis, or nullptr.
    const StoredTraining* TrainingAt(qreal msecsSinceEpoch) const;

    const QLineSeries* percentSeries() const { return percent_; }
    const QLineSeries* scoreSeries() const { return score_; }
    const QLineSeries* levelSeries() const { return level_; }
    const QDateTimeAxis* dateAxis() const { return dateAxis_; }
    const QValueAxis* valueAxis() const { return valueAxis_; }
    const QValueAxis* levelAxis() const { return levelAxis_; }

    // Both value axes have this many grid lines, so they share one grid.
    static constexpr int kGridLines = 9;

private:
    void ShowPointTip(const QPointF& point, bool entered);

    QLineSeries* percent_;
    QLineSeries* score_;
    QLineSeries* level_;
    QDateTimeAxis* dateAxis_;
    QValueAxis* valueAxis_;
    QValueAxis* levelAxis_;
    std::vector<StoredTraining> plotted_;
};

} // namespace sentara::host
