#include "material_pack.h"

#include "pack_fixture.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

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
    // The window shows the check's Polish reasons; the decoder's English
    // words stay in the tooltip list.
    EXPECT_EQ(findings.damaged[0], QStringLiteral("fot\\kot.jpg: obrazu JPEG nie można odczytać"));
    ASSERT_EQ(findings.damagedDetail.size(), 1);
    EXPECT_TRUE(findings.damagedDetail[0].startsWith(QStringLiteral("fot\\kot.jpg: "))) << findings.damagedDetail[0].toStdString();
    EXPECT_GE(findings.materialErrors, 1);
    const QString material = findings.material.join("\n");
    EXPECT_TRUE(material.contains(QStringLiteral("wiersz 10, błąd"))) << material.toStdString();
    EXPECT_TRUE(material.contains(QStringLiteral("nie jest liczbą całkowitą"))) << material.toStdString();
    EXPECT_FALSE(material.contains(QStringLiteral("not a"))) << material.toStdString();
}

TEST(MaterialPack, UnusableFilesSayWhy)
{
    QTemporaryDir dir;
    WriteText(dir.filePath("text.dat"), "this is not an archive at all, just text\n");
    WriteArchive({{"inne.txt", testing::Bytes("x")}}, QFile::encodeName(dir.filePath("nomaterial.dat")).toStdString());
    WriteText(dir.filePath("empty.dat"), "");
    WriteText(dir.filePath("locked.dat"), "x");
    QFile::setPermissions(dir.filePath("locked.dat"), QFileDevice::WriteOwner);
    const bool root = ::geteuid() == 0;  // root reads the locked file anyway
    struct Case {
        QString path;
        const char* reason;  // Polish, in the refusal
        bool detail;         // the system's or reader's own words kept beside it
    };
    const Case cases[] = {
        {dir.filePath("absent.dat"), "Plik nie istnieje", false},
        {dir.path(), "To nie jest zwykły plik", false},
        {dir.filePath("text.dat"), "nie jest pakietem zasobów", true},
        {dir.filePath("empty.dat"), "nie jest pakietem zasobów", true},
        {dir.filePath("nomaterial.dat"), "nie zawiera materiału", false},
        {dir.filePath("locked.dat"), root ? "nie jest pakietem zasobów" : "Brak uprawnień do odczytu", true},
    };
    for (const Case& c : cases) {
        const PackFindings findings = InspectPack(c.path);
        EXPECT_FALSE(findings.usable) << c.path.toStdString();
        EXPECT_TRUE(findings.refusal.contains(QString::fromUtf8(c.reason))) << findings.refusal.toStdString();
        EXPECT_EQ(!findings.refusalDetail.isEmpty(), c.detail) << findings.refusalDetail.toStdString();
        EXPECT_FALSE(findings.refusal.contains(QStringLiteral("denied"))) << findings.refusal.toStdString();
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
