/*
 * Builds a patient's report as HTML, lays it out with QTextDocument and prints it to PDF in memory
 * before anything goes to disk. The table takes its titles and cell texts from HistoryView, so it
 * words a training as that view does. The chart is a real ProgressChart widget painted into an
 * image, which means the code needs a running QApplication and its GUI thread. WriteTrainingReport
 * touches the target file only once the bytes exist.
 */
#include "training_report.h"

#include "history_view.h"
#include "progress_chart.h"
#include "training_texts.h"

#include "platform/atomic_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsLayout>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>

namespace sentara::host {
namespace {

// Free functions have no tr() of their own, so the translation context is named here; translations
// are looked up under it together with the Polish source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TrainingReport", text);
}

// Looks at every start time and does not rely on the list being in date order, since trainings are
// sorted by number and a clock may have been changed between them.
QString Period(const std::vector<StoredTraining>& trainings)
{
    QDateTime first;
    QDateTime last;
    for (const StoredTraining& training : trainings) {
        const QDateTime start = DateTimeFromDays(training.record.StartTime);
        if (!start.isValid())
            continue;
        if (!first.isValid() || start < first)
            first = start;
        if (!last.isValid() || start > last)
            last = start;
    }
    // Reached for an empty list and for one in which no start time is usable.
    if (!first.isValid())
        return QStringLiteral("—");
    const QString format = QStringLiteral("yyyy-MM-dd");
    // Only the dates are compared: trainings at 09:00 and 17:00 on one day print a single date,
    // not a range from that day to itself.
    return first.date() == last.date() ? first.toString(format)
                                       : QStringLiteral("%1 – %2").arg(first.toString(format), last.toString(format));
}

// Works by column position: the constants of HistoryView must match the order of its titles and
// row texts, or the cut and the merged cell below land on the wrong columns.
QString TableHtml(const std::vector<StoredTraining>& trainings)
{
    // The report leaves out the Esc column: "bez zadań" and the
    // completion say what a reader of the report needs.
    const QStringList titles = HistoryView::ColumnTitles().mid(0, HistoryView::kReactions + 1);
    QString html = QStringLiteral("<table border='1' cellspacing='0' cellpadding='3' width='100%'><tr>");
    // The title is escaped first and its line breaks become tags afterwards; the other way round
    // the tags would be escaped and printed as text.
    for (const QString& title : titles)
        html += QStringLiteral("<th style='white-space:nowrap'>%1</th>")
                    .arg(HistoryView::HeaderText(title).toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                                 QStringLiteral("<br>")));
    html += QStringLiteral("</tr>");
    for (const StoredTraining& training : trainings) {
        // Cut to as many columns as there are titles, so that cells and headings stay aligned.
        const QStringList texts = HistoryView::RowTexts(training).mid(0, titles.size());
        html += QStringLiteral("<tr>");
        for (int column = 0; column < texts.size(); ++column) {
            // A training without tasks gets one merged cell in place of its result columns. Both
            // end columns belong to it, hence the + 1 in the span.
            if (HasNoTasks(training.record) && column == HistoryView::kCompleted) {
                html += QStringLiteral("<td colspan='%1' align='center'>%2</td>")
                            .arg(HistoryView::kReactions - HistoryView::kCompleted + 1)
                            .arg(texts[column].toHtmlEscaped());
                // Set to the last merged column; the loop's own increment then steps past it.
                column = HistoryView::kReactions;
                continue;
            }
            // Dates and numbers stay on one line; only the titles wrap.
            html += QStringLiteral("<td style='white-space:nowrap'>%1</td>").arg(texts[column].toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QImage ChartImage(const std::vector<StoredTraining>& trainings)
{
    // Shown, but never on a screen: a chart lays itself out to the size of
    // its view only once the view has been shown.
    ProgressChart chart;
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    // The picture in the report is 900 by 420, the same 15 to 7 ratio as this size. Change both
    // together, or the chart is distorted.
    chart.resize(1200, 560);
    chart.SetTrainings(trainings);
    chart.show();
    // No event loop runs between show() and the painting below, so the size is set and the pending
    // layout carried out by hand.
    chart.chart()->resize(chart.viewport()->size());
    if (QGraphicsLayout* layout = chart.chart()->layout())
        layout->activate();
    // Twice the pixels, for print.
    QImage image(chart.size() * 2, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so whatever the scene leaves unpainted would otherwise
    // show garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the chart's own rectangle up to the whole image, 2400 by 1120 pixels for the size set
    // above.
    chart.scene()->render(&painter, QRectF(image.rect()), QRectF(chart.chart()->geometry()));
    return image;
}

} // namespace

QByteArray TrainingReportPdf(const QString& patientName, const std::vector<StoredTraining>& trainings)
{
    const auto withTasks = static_cast<int>(std::count_if(
        trainings.begin(), trainings.end(), [](const StoredTraining& t) { return !HasNoTasks(t.record); }));
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 9));
    // The name has to equal the img source in the HTML below; that is how the document finds the
    // picture without a file.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")), ChartImage(trainings));
    QString html = QStringLiteral("<h2>%1</h2>").arg(Tr("Raport z treningów").toHtmlEscaped());
    html += QStringLiteral("<p><b>%1</b> %2<br><b>%3</b> %4<br><b>%5</b> %6 (%7 %8)</p>")
                .arg(Tr("Pacjent:").toHtmlEscaped(), patientName.toHtmlEscaped(), Tr("Okres:").toHtmlEscaped(),
                     Period(trainings).toHtmlEscaped(), Tr("Liczba treningów:").toHtmlEscaped())
                .arg(trainings.size())
                .arg(Tr("z zadaniami:").toHtmlEscaped())
                .arg(withTasks);
    html += TableHtml(trainings);
    html += QStringLiteral("<p>%1</p>").arg(ScoreExplanation().toHtmlEscaped());
    html += QStringLiteral("<p><img src='chart.png' width='900' height='420'></p>");
    document.setHtml(html);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The PDF is complete only when the writer is destroyed, so its scope ends before the
        // bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(Tr("Raport z treningów: %1").arg(patientName));
        writer.setCreator(QStringLiteral("orvalis-host"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        writer.setResolution(300);
        document.print(&writer);
    }
    return bytes;
}

bool WriteTrainingReport(const QString& path, const QString& patientName,
                         const std::vector<StoredTraining>& trainings, QString& error)
{
    const QByteArray pdf = TrainingReportPdf(patientName, trainings);
    // Stops before the path is touched, which leaves an earlier report in place.
    if (pdf.isEmpty()) {
        error = Tr("Nie udało się utworzyć raportu PDF.");
        return false;
    }
    std::string detail;
    if (!WriteFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size()),
                             &detail)) {
        error = Tr("Nie udało się zapisać raportu %1.\n\n%2").arg(path, QString::fromLocal8Bit(detail.c_str()));
        return false;
    }
    return true;
}

} // namespace sentara::host
