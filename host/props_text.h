// A module's settings as the "key=value; " text its results carry (Props).
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace sentara::host {

using PropsList = QList<QPair<QString, QString>>;

// "K1=V1; K2=V2; " as pairs, in order. Text without "=" or without a key
// before it is skipped.
PropsList ParseProps(const QString& text);
// The pairs as "K1=V1; K2=V2; ".
QString PropsText(const PropsList& props);
// The value of `key`, or a null string.
QString PropsValue(const PropsList& props, const QString& key);

} // namespace sentara::host
