#include "material_pack.h"

#include "pack_fixture.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A complete pack is usable; its levels and items are counted.
TEST(MaterialPack, CompletePackCounted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pack.dat");
    testing::WriteSmallPack(path, true);
    const PackFindings findings = InspectPack(path);
    EXPECT_TRUE(findings.complete()) << findings.refusal.toStdString() << findings.missing.join("\n").toStdString()
                                     << findings.damaged.join("\n").toStdString()
                                     << findings.material.join("\n").toStdString();
    EXPECT_EQ(findings.levels, 2);
    EXPECT_EQ(findings.items, 3);
    EXPECT_TRUE(PackSummaryText(findings).startsWith(QStringLiteral("pack.dat · 2 poziomy · 3 zadania · ")))
        << PackSummaryText(findings).toStdString();
}

// Missing pictures and recordings do not stop a training; they are listed,
// with the level and item they belong to, and the pack stays installable.
TEST(MaterialPack, MissingListedByItem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pack.dat");
    testing::WriteSmallPack(path, false);
    const PackFindings findings = InspectPack(path);
    EXPECT_TRUE(findings.usable);
    EXPECT_FALSE(findings.complete());
    // Per item a picture and two recordings per sentence: 3 + 2 * 4.
    ASSERT_EQ(findings.missing.size(), 11) << findings.missing.join("\n").toStdString();
    EXPECT_TRUE(findings.missing[0].startsWith(QStringLiteral("poziom 1, zadanie 1: "))) << findings.missing[0].toStdString();
    EXPECT_TRUE(findings.missing.join("\n").contains(QStringLiteral("poziom 2, zadanie 1: ")));
    EXPECT_TRUE(PackSummaryText(findings).endsWith(QStringLiteral("brakujących zasobów: 11")));
}

// A picture that does not decode and a material line that loses its item
// are findings too, as `sentara check` reports them.
TEST(MaterialPack, DamagedAndMaterialFindings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pack.dat");
    testing::WriteSmallPack(path, true);
    std::vector<ArchiveEntry> entries;
    {
        RESDATFILE archive(QFile::encodeName(path).toStdString());
        for (int i = 0; i < static_cast<int>(archive.directory().size()); ++i) {
            ArchiveEntry entry{archive.directory()[static_cast<std::size_t>(i)].name, {}};
            archive.ReadEntry(i, entry.data);
            if (entry.name == "fot\\kot.jpg")
                entry.data = testing::Bytes("not a picture");
            if (entry.name == LowerCp1250(kMaterialEntry))
                entry.data = testing::Bytes(testing::SmallMaterial() + "CWICZENIE x kot\n1. Kot.\n");
            entries.push_back(std::move(entry));
        }
    }
    WriteArchive(entries, QFile::encodeName(path).toStdString());
    const PackFindings findings = InspectPack(path);
    ASSERT_TRUE(findings.usable) << findings.refusal.toStdString();
    ASSERT_EQ(findings.damaged.size(), 1) << findings.damaged.join("\n").toStdString();
    EXPECT_TRUE(findings.damaged[0].startsWith(QStringLiteral("fot\\kot.jpg: uszkodzony"))) << findings.damaged[0].toStdString();
    EXPECT_GE(findings.materialErrors, 1);
    EXPECT_TRUE(findings.material.join("\n").contains(QStringLiteral("wiersz 10, błąd"))) << findings.material.join("\n").toStdString();
}

TEST(MaterialPack, UnusableFilesSayWhy)
{
    QTemporaryDir dir;
    WriteText(dir.filePath("text.dat"), "this is not an archive at all, just text\n");
    WriteArchive({{"inne.txt", testing::Bytes("x")}}, QFile::encodeName(dir.filePath("nomaterial.dat")).toStdString());
    WriteText(dir.filePath("empty.dat"), "");
    struct Case {
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {dir.filePath("absent.dat"), "nie istnieje"},
        {dir.path(), "nie jest zwykłym plikiem"},
        {dir.filePath("text.dat"), "uszkodzony"},
        {dir.filePath("empty.dat"), "uszkodzony"},
        {dir.filePath("nomaterial.dat"), "nie zawiera materiału"},
    };
    for (const Case& c : cases) {
        const PackFindings findings = InspectPack(c.path);
        EXPECT_FALSE(findings.usable) << c.path.toStdString();
        EXPECT_TRUE(findings.refusal.contains(QString::fromUtf8(c.reason))) << findings.refusal.toStdString();
    }
}

TEST(MaterialPack, InstallKeepsBackup)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("orv_Sentara.dat");
    const QString source = dir.filePath("new.dat");
    WriteText(target, "old pack");
    testing::WriteSmallPack(source, true);

    const PackInstall installed = InstallPack(source, target);
    ASSERT_TRUE(installed.ok) << installed.error.toStdString();
    EXPECT_EQ(ReadAll(target), ReadAll(source));
    EXPECT_EQ(installed.backupPath, target + ".bak");
    EXPECT_EQ(ReadAll(installed.backupPath), "old pack");
    // No temporary file is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);

    QString error;
    ASSERT_TRUE(RestorePackBackup(target, installed.backupPath, error)) << error.toStdString();
    EXPECT_EQ(ReadAll(target), "old pack");
}

TEST(MaterialPack, FailedInstallKeepsPack)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("new.dat");
    testing::WriteSmallPack(source, true);
    // The folder does not exist: nothing can be written.
    const PackInstall nowhere = InstallPack(source, dir.filePath("missing/orv_Sentara.dat"));
    EXPECT_FALSE(nowhere.ok);
    EXPECT_FALSE(nowhere.error.isEmpty());

    // Installing the pack in use onto itself must not destroy it.
    const PackInstall itself = InstallPack(source, source);
    EXPECT_FALSE(itself.ok);
    EXPECT_TRUE(InspectPack(source).complete());
}

} // namespace
} // namespace sentara::host
