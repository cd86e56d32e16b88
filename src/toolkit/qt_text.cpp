/*
 * Texts pass through UTF-8 in both directions, since QString exchanges std::string as UTF-8;
 * cursor numbers and pen styles go through plain switches that keep no state.
 */
#include "toolkit/qt_text.h"

#include "platform/text.h"

namespace tk::detail {

QString ToQt(std::string_view cp1250)
{
    return QString::fromStdString(sentara::Cp1250ToUtf8(cp1250));
}

std::string FromQt(const QString& text)
{
    return sentara::Utf8ToCp1250(text.toStdString());
}

QCursor ToQCursor(TCursor cursor)
{
    switch (cursor) {
    case crNone: return QCursor(Qt::BlankCursor);
    case crCross: return QCursor(Qt::CrossCursor);
    case crIBeam: return QCursor(Qt::IBeamCursor);
    case crSizeAll: return QCursor(Qt::SizeAllCursor);
    case crHourGlass: return QCursor(Qt::WaitCursor);
    case crNo: return QCursor(Qt::ForbiddenCursor);
    case crHandPoint: return QCursor(Qt::PointingHandCursor);
    // crDefault, crArrow and unlisted numbers all become the arrow, so a caller for whom crDefault
    // means "no cursor of its own" has to test for it first, as TScreen::SetCursor does.
    default: return QCursor(Qt::ArrowCursor);
    }
}

Qt::PenStyle ToQtPenStyle(TPenStyle style)
{
    switch (style) {
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    case TPenStyle::psSolid: break;
    }
    return Qt::SolidLine;
}

} // namespace tk::detail
