#include "props_text.h"

#include <QStringList>

namespace sentara::host {
namespace {

const QString kSeparator = QStringLiteral("; ");

} // namespace

PropsList ParseProps(const QString& text)
{
    PropsList props;
    const QStringList parts = text.split(kSeparator);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Only a text whose final blank was cut ends in a bare ";", which
        // belongs to the separator; before a whole separator a ";" is the
        // value's own (a list the therapist typed "3;" into).
        const bool last = i + 1 == parts.size();
        const QString pair = last && parts[i].endsWith(QLatin1Char(';')) ? parts[i].chopped(1) : parts[i];
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        // A pair without a key (nothing or only blanks before "=") names no
        // setting.
        const QString key = equals > 0 ? pair.left(equals).trimmed() : QString();
        if (key.isEmpty())
            continue;
        props.append({key, pair.mid(equals + 1)});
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
