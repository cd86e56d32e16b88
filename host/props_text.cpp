#include "props_text.h"

#include <QStringList>

namespace sentara::host {
namespace {

const QString kSeparator = QStringLiteral("; ");

} // namespace

PropsList ParseProps(const QString& text)
{
    PropsList props;
    for (const QString& part : text.split(kSeparator, Qt::SkipEmptyParts)) {
        const QString pair = part.endsWith(QLatin1Char(';')) ? part.chopped(1) : part;
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        props.append({pair.left(equals).trimmed(), pair.mid(equals + 1)});
    }
    return props;
}

QString PropsText(const PropsList& props)
{
    QString text;
    for (const auto& [key, value] : props)
        text += key + QLatin1Char('=') + value + kSeparator;
    return text;
}

QString PropsValue(const PropsList& props, const QString& key)
{
    for (const auto& [name, value] : props) {
        if (name == key)
            return value;
    }
    return {};
}

} // namespace sentara::host
