#include "progress_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace sentara::host {
namespace {

// Ticks on whole numbers only, at most about ten of them: the axes count
// trainings and levels.
void SetWholeNumberRange(QValueAxis* axis, int low, int high)
{
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(low);
    axis->setTickInterval(std::max(1, (high - low + 9) / 10));
}

} // namespace

ProgressChart::ProgressChart(QWidget* parent)
    : QChartView(parent),
      score_(new QLineSeries),
      level_(new QLineSeries),
      trainingAxis_(new QValueAxis),
      scoreAxis_(new QValueAxis),
      levelAxis_(new QValueAxis)
{
    auto* chart = new QChart;
    chart->setTitle(tr("Progress"));
    score_->setName(tr("Score (−100 … 100)"));
    level_->setName(tr("Level at the end"));
    score_->setPointsVisible(true);
    level_->setPointsVisible(true);
    chart->addSeries(score_);
    chart->addSeries(level_);

    trainingAxis_->setTitleText(tr("Training"));
    trainingAxis_->setLabelFormat(QStringLiteral("%d"));
    scoreAxis_->setTitleText(tr("Score"));
    scoreAxis_->setRange(-100, 100);
    levelAxis_->setTitleText(tr("Level"));
    levelAxis_->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(trainingAxis_, Qt::AlignBottom);
    chart->addAxis(scoreAxis_, Qt::AlignLeft);
    chart->addAxis(levelAxis_, Qt::AlignRight);
    score_->attachAxis(trainingAxis_);
    score_->attachAxis(scoreAxis_);
    level_->attachAxis(trainingAxis_);
    level_->attachAxis(levelAxis_);

    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    SetTrainings({});
}

void ProgressChart::SetTrainings(const std::vector<StoredTraining>& trainings)
{
    QList<QPointF> scores;
    QList<QPointF> levels;
    int lastTraining = 1;
    int highestLevel = 1;
    for (const StoredTraining& training : trainings) {
        const double x = training.trainingNumber;
        scores.append({x, static_cast<double>(training.record.Score)});
        // A training with no task recorded has no level to show.
        if (training.record.Total > 0 && training.record.LevelStop > 0) {
            levels.append({x, static_cast<double>(training.record.LevelStop)});
            highestLevel = std::max(highestLevel, training.record.LevelStop);
        }
        lastTraining = std::max(lastTraining, training.trainingNumber);
    }
    score_->replace(scores);
    level_->replace(levels);
    SetWholeNumberRange(trainingAxis_, 1, std::max(lastTraining, 2));
    SetWholeNumberRange(levelAxis_, 0, std::max(highestLevel + 1, 5));
}

} // namespace sentara::host
