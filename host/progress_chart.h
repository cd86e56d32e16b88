// Score and level over a patient's trainings, as a line chart.
#pragma once

#include "training_store.h"

#include <QChartView>

#include <vector>

class QLineSeries;
class QValueAxis;

namespace sentara::host {

class ProgressChart : public QChartView {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);

    void SetTrainings(const std::vector<StoredTraining>& trainings);

    const QLineSeries* scoreSeries() const { return score_; }
    const QLineSeries* levelSeries() const { return level_; }

private:
    QLineSeries* score_;
    QLineSeries* level_;
    QValueAxis* trainingAxis_;
    QValueAxis* scoreAxis_;
    QValueAxis* levelAxis_;
};

} // namespace sentara::host
