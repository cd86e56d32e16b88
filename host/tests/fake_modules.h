// Where the build put the fake modules, and a log of the calls they receive.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace sentara::host::testing {

inline QString FakeFolder(const char* variant)
{
    return QStringLiteral(FAKE_MODULES_DIR "/") + QLatin1String(variant);
}

inline QString GoodFake()
{
    return FakeFolder("good") + QStringLiteral("/liborv_Fake.so");
}

// While alive, the fake modules append each call they receive to a file.
class CallLog {
public:
    CallLog() : path_(dir_.filePath(QStringLiteral("calls.txt")))
    {
        qputenv("FAKE_MODULE_LOG", QFile::encodeName(path_));
    }
    ~CallLog() { qunsetenv("FAKE_MODULE_LOG"); }

    QStringList calls() const
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

} // namespace sentara::host::testing
