#include "core/held_version_keep.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/own_version_record.h"
#include "core/temporaries.h"
#include "fixtures/file_size_limit.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "profiles/focus_preset_store.h"
#include "profiles/telescope_profile_store.h"
#include "profiles/telescope_removal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace klarvis;

namespace {

const QString kIdA = QStringLiteral("11111111-2222-4333-8444-555555555555");
const QString kIdB = QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");

QJsonObject readProfilesFile()
{
    QFile file(TelescopeProfileStore::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeProfilesFile(const QJsonArray& profiles, const QString& activeId = QString())
{
    QJsonObject root{{"formatVersion", 1}, {"activeProfileId", activeId}, {"profiles", profiles}};
    test::writeFile(TelescopeProfileStore::filePath(), QJsonDocument(root).toJson());
}

QJsonObject entry(const QString& id, const QString& name, const QJsonObject& extra = {})
{
    QJsonObject o = extra;
    o.insert("id", id);
    o.insert("name", name);
    return o;
}

} // namespace

class TestTelescopeProfileStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        test::resetDataFolder();
    }

    // What a hand-edited or older file turns into when it is read.
    void loadRepairs_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("rotation -90") << QJsonObject{{"rotation", -90}} << "rotation" << QVariant(270);
        QTest::newRow("rotation 45") << QJsonObject{{"rotation", 45}} << "rotation" << QVariant(0);
        QTest::newRow("rotation 450") << QJsonObject{{"rotation", 450}} << "rotation" << QVariant(90);
        QTest::newRow("cropSize 0") << QJsonObject{{"cropSize", 0}} << "cropSize" << QVariant(1.0);
        QTest::newRow("cropSize 1.5") << QJsonObject{{"cropSize", 1.5}} << "cropSize" << QVariant(1.0);
        QTest::newRow("cropX kept unclamped") << QJsonObject{{"cropX", 2.0}} << "cropX" << QVariant(2.0);
        QTest::newRow("corrector name implies presence")
            << QJsonObject{{"correctorName", "Barlow 2x"}} << "hasCorrector" << QVariant(true);
        QTest::newRow("corrector flag false wins")
            << QJsonObject{{"correctorName", "Barlow 2x"}, {"correctorPresent", false}} << "hasCorrector"
            << QVariant(false);
        QTest::newRow("factor 0 becomes 1")
            << QJsonObject{{"correctorFactor", 0}} << "correctorFactor" << QVariant(1.0);
        QTest::newRow("factor negative becomes 1")
            << QJsonObject{{"correctorFactor", -2}} << "correctorFactor" << QVariant(1.0);
        QTest::newRow("time without zone is UTC") << QJsonObject{{"createdAt", "2026-01-02T03:04:05"}} << "createdAt"
                                                  << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
        QTest::newRow("time with offset") << QJsonObject{{"createdAt", "2026-01-02T03:04:05+02:00"}} << "createdAt"
                                          << QVariant(QDateTime(QDate(2026, 1, 2), QTime(1, 4, 5), Qt::UTC));
        QTest::newRow("time unreadable") << QJsonObject{{"modifiedAt", "gestern"}} << "modifiedAt"
                                         << QVariant(QDateTime());
        QTest::newRow("photo missing on disk")
            << QJsonObject{{"photoFile", "photo-0123abcd.jpg"}} << "photoUrl" << QVariant(QString());
        QTest::newRow("photo name with path")
            << QJsonObject{{"photoFile", "../../secret.jpg"}} << "photoUrl" << QVariant(QString());
    }

    void loadRepairs()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        writeProfilesFile({entry(kIdA, "Newton 200", extra)}, kIdA);

        TelescopeProfileStore store;
        const QVariantMap map = store.profile(kIdA);
        QVERIFY(!map.isEmpty());
        if (expected.metaType().id() == QMetaType::QDateTime) {
            const QDateTime got = map.value(key).toDateTime();
            QCOMPARE(got.isValid(), expected.toDateTime().isValid());
            if (got.isValid())
                QCOMPARE(got.toUTC(), expected.toDateTime());
        } else {
            QCOMPARE(map.value(key), expected);
        }
    }

    void timesAreWrittenAsUtcWithSeconds()
    {
        writeProfilesFile({entry(kIdA, "A", {{"createdAt", "2026-01-02T03:04:05.678+02:00"}})}, kIdA);
        TelescopeProfileStore store;
        QVERIFY(store.save());
        const QJsonObject written = readProfilesFile().value("profiles").toArray().at(0).toObject();
        QCOMPARE(written.value("createdAt").toString(), QStringLiteral("2026-01-02T01:04:05Z"));
        QCOMPARE(written.value("modifiedAt").toString(), QString());
    }

    void correctorKeysFollowThePresenceFlag()
    {
        writeProfilesFile(
            {entry(kIdA, "A", {{"correctorName", "Reducer"}, {"correctorPresent", false}, {"correctorFactor", 0.7}})});
        TelescopeProfileStore store;
        const QString id =
            store.createProfile({{"name", "B"}, {"correctorName", "Barlow"}, {"correctorFactor", 1.0005}});
        const QJsonArray written = readProfilesFile().value("profiles").toArray();
        const QJsonObject a = written.at(0).toObject();
        QVERIFY(!a.contains("correctorName") && !a.contains("correctorFactor") && !a.contains("correctorPresent"));
        const QJsonObject b = written.at(1).toObject();
        QCOMPARE(b.value("correctorPresent").toBool(), true);
        QCOMPARE(b.value("correctorName").toString(), QStringLiteral("Barlow"));
        QVERIFY(!b.contains("correctorFactor"));
        QVERIFY(!b.contains("photoFile") && !b.contains("cropX") && !b.contains("rotation"));
        QCOMPARE(store.profile(id).value("correctorFactor").toDouble(), 1.0005);
    }

    // Ids name folders that removal deletes; only canonical UUIDs, once each, may come in.
    void hostileIdsAreSkipped_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("dot dot") << "..";
        QTest::newRow("dot") << ".";
        QTest::newRow("path") << "../../..";
        QTest::newRow("not a uuid") << "teleskop-1";
        QTest::newRow("duplicate") << kIdA;
    }

    void hostileIdsAreSkipped()
    {
        QFETCH(QString, id);
        writeProfilesFile({entry(kIdA, "Gut"), entry(id, "Boese")}, id);
        test::writeFile(test::dataFolder() + "/keep.txt", "bleibt");

        TelescopeProfileStore store;
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.profile(kIdA).value("name").toString(), QStringLiteral("Gut"));
        QCOMPARE(store.activeId(), kIdA);
        QVERIFY(store.removeProfile(kIdA));
        QVERIFY(!store.removeProfile(id));
        QVERIFY(QFile::exists(test::dataFolder() + "/keep.txt"));
        QVERIFY(QFile::exists(TelescopeProfileStore::filePath()));
    }

    // Deleting a telescope removes the program's own files of its folder (the photo, the presets,
    // what a save of them left); copies kept there for the user and files of the user's stay, and the folder with
    // them.
    void removedTelescopeKeepsTheCopiesOfItsFolder_data()
    {
        QTest::addColumn<QStringList>("staying");
        QTest::newRow("nothing else") << QStringList();
        QTest::newRow("kept copies") << QStringList{"photo-0123abcd.jpg.fremd", "photo-0123abcd.jpg.kaputt.1"};
        QTest::newRow("a file of the user's") << QStringList{"notizen.txt"};
        // Presets of a telescope not opened in the run are read before they go: what reads as no
        // list (another program's file) stays unread by no removal.
        QTest::newRow("presets that read as no list") << QStringList{"presets.json"};
        QTest::newRow("the user's copy of the presets at a kept name") << QStringList{"presets.json.fremd.2"};
    }

    void removedTelescopeKeepsTheCopiesOfItsFolder()
    {
        QFETCH(QStringList, staying);
        const QString folder = TelescopeProfileStore::profileDirectory(kIdA);
        const QString photo = QStringLiteral("photo-0123abcd.jpg");
        test::writeFile(folder + "/" + photo, "jpeg");
        test::writeFile(folder + "/" + photo + ".klarvis-temp-Ab3xYz", "jp");
        test::writeFile(folder + "/presets.json", "{\"presets\": []}");
        for (const QString& name : staying)
            test::writeFile(folder + "/" + name, "kopie " + name.toUtf8());
        writeProfilesFile({entry(kIdA, "Refraktor", {{"photoFile", photo}}), entry(kIdB, "Zweiter")}, kIdA);
        TelescopeProfileStore store;
        if (staying.contains("presets.json"))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^\\[Profile\\] Presets des entfernten Teleskops bleiben"));
        if (!staying.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^\\[Profile\\] Ordner des entfernten Teleskops bleibt"));
        auto& versions = datafile::HeldVersions::instance();
        versions.takeUnsaid();
        QVERIFY(store.removeProfile(kIdA));
        QCOMPARE(QFileInfo::exists(folder), !staying.isEmpty());
        if (!staying.isEmpty()) {
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), staying);
            for (const QString& name : staying)
                QCOMPARE(test::readBytes(folder + "/" + name), "kopie " + name.toUtf8());
        }
        // A folder that stays is said with the telescope's name, and presets in it as kept.
        const QList<DataNotice> unsaid = versions.takeUnsaid();
        if (staying.isEmpty()) {
            QVERIFY(unsaid.isEmpty());
            return;
        }
        QCOMPARE(unsaid.size(), 1);
        QCOMPARE(unsaid.first().toMap().value("kind").toString(), QStringLiteral("telescopeFolderKept"));
        QCOMPARE(unsaid.first().name, QStringLiteral("Refraktor"));
        QCOMPARE(unsaid.first().copies, QStringList{folder});
        QCOMPARE(unsaid.first().presetsKept, !staying.filter(QRegularExpression("^presets\\.json")).isEmpty());
    }

    // Presets another program changed while the telescope was open stay when the user removes the
    // telescope (its version renamed in, or written into the file), and are said as what happened:
    // a telescope's removal, whose presets belong to no telescope any more, which no switch the
    // user could turn on again brings back.
    void removedTelescopeKeepsAnotherProgramsPresets_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("another program's version renamed in") << false;
        QTest::newRow("another program's version written into the file") << true;
    }

    void removedTelescopeKeepsAnotherProgramsPresets()
    {
        QFETCH(bool, inPlace);
        const QString presets = FocusPresetStore::filePathFor(kIdA);
        auto& versions = datafile::HeldVersions::instance();
        versions.clear();
        test::writeFile(presets, R"({"formatVersion": 2, "presets": []})");
        versions.holdRead(presets, datafile::readObject(presets), true);
        const QByteArray other = R"({"formatVersion": 2, "presets": [{"name": "fremd", "cameraId": "cam"}]})";
        if (inPlace) {
            QFile file(presets);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(other), other.size());
        } else {
            QVERIFY(QFile::remove(presets));
            test::writeFile(presets, other);
        }
        writeProfilesFile({entry(kIdA, "Refraktor"), entry(kIdB, "Zweiter")}, kIdA);
        TelescopeProfileStore store;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[Datei\\] Von anderer Seite geaenderte Datei vor dem Entfernen"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Profile\\] Ordner des entfernten Teleskops bleibt"));
        QVERIFY(store.removeProfile(kIdA));

        QCOMPARE(test::readBytes(presets + ".fremd"), other);
        QVERIFY(!QFileInfo::exists(presets));
        const QList<DataNotice> unsaid = versions.takeUnsaid();
        QCOMPARE(unsaid.size(), 2);
        QCOMPARE(unsaid.first().toMap().value("kind").toString(), QStringLiteral("otherVersionKeptAtTelescopeRemoval"));
        QCOMPARE(unsaid.first().copies, QStringList{presets + ".fremd"});
        // And the folder that keeps it, with the telescope it belonged to.
        QCOMPARE(unsaid.last().toMap().value("kind").toString(), QStringLiteral("telescopeFolderKept"));
        QCOMPARE(unsaid.last().name, QStringLiteral("Refraktor"));
        QCOMPARE(unsaid.last().copies, QStringList{TelescopeProfileStore::profileDirectory(kIdA)});
        QVERIFY(unsaid.last().presetsKept);
        versions.clear();
    }

    // A save of the presets cut off with the removal can leave its new version under a temporary
    // name; the next start finishes the removal and removes that file only where the save's record
    // proves it the program's own. Another program's bytes in it are kept under a kept name and
    // said. What a cut-off write of the record itself left goes: it holds no version of anything.
    void cutOffRemovalRemovesOnlyItsOwnTemporary_data()
    {
        QTest::addColumn<bool>("written");
        QTest::newRow("the version the save wrote") << false;
        QTest::newRow("another program wrote into it") << true;
    }

    void cutOffRemovalRemovesOnlyItsOwnTemporary()
    {
        QFETCH(bool, written);
        const QString presets = FocusPresetStore::filePathFor(kIdA);
        auto& versions = datafile::HeldVersions::instance();
        versions.clear();
        test::writeFile(presets, R"({"formatVersion": 2, "presets": []})");
        versions.holdRead(presets, datafile::readObject(presets), true);
        QVERIFY(telescoperemoval::begin(kIdA, QStringLiteral("Refraktor")).ok());
        const QString temporary = presets + datafile::kTemporaryMark + QStringLiteral("a1B2c3");
        const QByteArray newer = R"({"formatVersion": 2, "presets": [{"name": "neu", "cameraId": "cam"}]})";
        test::writeFile(temporary, newer);
        // As the save leaves it before it puts its version in place.
        QByteArray record;
        {
            datafile::OwnVersionRecord mark(presets, QFile::encodeName(temporary),
                                            QCryptographicHash::hash(newer, QCryptographicHash::Sha256), newer.size());
            mark.recordFor(presets + ".fremd");
            record = test::readBytes(datafile::ownVersionRecordPath(presets));
        }
        QVERIFY(!record.isEmpty());
        test::writeFile(datafile::ownVersionRecordPath(presets), record);
        const QByteArray other = R"({"formatVersion": 2, "presets": [{"name": "fremd", "cameraId": "cam"}]})";
        if (written) {
            QFile file(temporary);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(other), other.size());
        }
        // And a write of the presets' record that the kill cut off, under its temporary name.
        const QString recordTemporary =
            datafile::ownVersionRecordPath(presets) + datafile::kTemporaryMark + QStringLiteral("Zz9Yy8");
        test::writeFile(recordTemporary, record.left(20));
        writeProfilesFile({entry(kIdB, "Zweiter")}, kIdB);
        // The next start holds nothing of the run before.
        versions.clear();

        const telescoperemoval::CutOff found = telescoperemoval::finishCutOff();

        QVERIFY(!QFileInfo::exists(recordTemporary));
        QVERIFY(!QFileInfo::exists(temporary));
        // The record carries only what is to be said of the removal, until a window said it.
        QVERIFY(!telescoperemoval::isUnderWay(kIdA));
        QCOMPARE(found.notices.size(), 1);
        QCOMPARE(found.notices.first().toMap().value("kind").toString(), QStringLiteral("telescopeRemovalFinished"));
        const QString folder = TelescopeProfileStore::profileDirectory(kIdA);
        if (!written) {
            QVERIFY(!QFileInfo::exists(folder));
            QVERIFY(found.keptCopies.isEmpty());
            return;
        }
        QCOMPARE(test::readBytes(presets + ".fremd"), other);
        QCOMPARE(found.notices.first().copies, QStringList{folder});
        QVERIFY(found.notices.first().presetsKept);
        QCOMPARE(found.keptCopies.size(), 1);
        QCOMPARE(found.keptCopies.first().copies, QStringList{presets + ".fremd"});
        versions.clear();
    }

    // A removal a start settled (finished where the list no longer holds the telescope, the
    // telescope kept where it does) is said by every start until a window said it: a start killed
    // before leaves it to the next, which changes nothing more. Then no start says it, and no
    // record is left.
    void settledRemovalIsSaidUntilAWindowSaidIt_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("kind");
        QTest::newRow("finished") << false << "telescopeRemovalFinished";
        QTest::newRow("undone") << true << "telescopeRemovalUndone";
    }

    void settledRemovalIsSaidUntilAWindowSaidIt()
    {
        QFETCH(bool, listed);
        QFETCH(QString, kind);
        const QString folder = TelescopeProfileStore::profileDirectory(kIdA);
        const QString photo = folder + QStringLiteral("/photo-0123abcd.jpg");
        datafile::HeldVersions::instance().clear();
        test::writeFile(photo, "jpeg");
        QVERIFY(telescoperemoval::begin(kIdA, QStringLiteral("Refraktor")).ok());
        QJsonArray list{entry(kIdB, "Zweiter")};
        if (listed)
            list.prepend(entry(kIdA, "Refraktor"));
        writeProfilesFile(list, kIdB);
        const auto said = [&kind](const telescoperemoval::CutOff& found) {
            return found.notices.size() == 1 && found.notices.first().toMap().value("kind").toString() == kind
                    && found.notices.first().name == QStringLiteral("Refraktor")
                ? std::optional<DataNotice>(found.notices.first())
                : std::nullopt;
        };

        QVERIFY(said(telescoperemoval::finishCutOff()));
        QCOMPARE(QFileInfo::exists(photo), listed);
        QVERIFY(!telescoperemoval::isUnderWay(kIdA));
        // Killed before anything said it.
        const std::optional<DataNotice> again = said(telescoperemoval::finishCutOff());
        QVERIFY(again);
        QCOMPARE(QFileInfo::exists(photo), listed);

        datafile::settleJournal(*again);
        QVERIFY(telescoperemoval::finishCutOff().notices.isEmpty());
        QVERIFY(!QFileInfo::exists(telescoperemoval::recordPath(kIdA)));
    }

    // A removal cut off and finished at the next start removes only what the record of the
    // removal proves the program's own: the user's copy of the presets at a kept name ("cp", the
    // very bytes) and a second name there of a file of the user's stay, and are said; the presets
    // go, from their name or from the kept name the removal had taken them to.
    void cutOffRemovalKeepsTheUsersCopies_data()
    {
        QTest::addColumn<bool>("takenAside");
        QTest::addColumn<bool>("replacedByTheUser");
        QTest::newRow("the presets still at their name") << false << false;
        QTest::newRow("the presets taken to a kept name") << true << false;
        QTest::newRow("the user's copy of the same bytes put at their name") << false << true;
    }

    void cutOffRemovalKeepsTheUsersCopies()
    {
        QFETCH(bool, takenAside);
        QFETCH(bool, replacedByTheUser);
        const QString folder = TelescopeProfileStore::profileDirectory(kIdA);
        const QString presets = FocusPresetStore::filePathFor(kIdA);
        const QByteArray own = R"({"formatVersion": 2, "presets": []})";
        auto& versions = datafile::HeldVersions::instance();
        versions.clear();
        test::writeFile(presets, own);
        versions.holdRead(presets, datafile::readObject(presets), true);
        QVERIFY(telescoperemoval::begin(kIdA, QStringLiteral("Refraktor")).ok());
        test::writeFile(presets + ".fremd", own);
        const QString backup = test::dataFolder() + "/sicherung.json";
        test::writeFile(backup, own);
        QCOMPARE(::link(QFile::encodeName(backup).constData(), QFile::encodeName(presets + ".fremd.1").constData()), 0);
        if (takenAside) {
            // As the removal leaves it once the presets lie under a kept name: the record of its
            // own versions written before it took them from their place.
            QByteArray record;
            {
                datafile::OwnVersionRecord mark(presets);
                mark.recordFor(presets + ".fremd.2");
                record = test::readBytes(datafile::ownVersionRecordPath(presets));
            }
            QVERIFY(!record.isEmpty());
            test::writeFile(datafile::ownVersionRecordPath(presets), record);
            QVERIFY(QFile::rename(presets, presets + ".fremd.2"));
        }
        if (replacedByTheUser) {
            // Another file with the very bytes: only the file the removal recorded is its own.
            QVERIFY(QFile::remove(presets));
            test::writeFile(presets, own);
        }
        writeProfilesFile({entry(kIdB, "Zweiter")}, kIdB);
        // The next start holds nothing of the run before.
        versions.clear();

        const telescoperemoval::CutOff found = telescoperemoval::finishCutOff();

        QVERIFY(!QFileInfo::exists(presets));
        QCOMPARE(QFileInfo::exists(presets + ".fremd.2"), replacedByTheUser);
        QCOMPARE(test::readBytes(presets + ".fremd"), own);
        QCOMPARE(test::readBytes(presets + ".fremd.1"), own);
        struct stat info = {};
        QCOMPARE(::lstat(QFile::encodeName(backup).constData(), &info), 0);
        QCOMPARE(info.st_nlink, nlink_t(2));
        QCOMPARE(found.notices.size(), 1);
        QCOMPARE(found.notices.first().toMap().value("kind").toString(), QStringLiteral("telescopeRemovalFinished"));
        QCOMPARE(found.notices.first().name, QStringLiteral("Refraktor"));
        QCOMPARE(found.notices.first().copies, QStringList{folder});
        // Copies of the presets it could not prove its own stay: said as kept, not as deleted.
        QVERIFY(found.notices.first().presetsKept);
        QStringList said;
        for (const DataNotice& notice : found.keptCopies)
            said += notice.copies;
        said.sort();
        QStringList expected{presets + ".fremd", presets + ".fremd.1"};
        if (replacedByTheUser)
            expected.append(presets + ".fremd.2");
        QCOMPARE(said, expected);
        versions.clear();
    }

    // A removal finished at a start says what stays in the folder: presets it could not prove its
    // own (a copied data folder: the very bytes in another file) are kept there, and said so;
    // a file of the user's alone keeps the folder but no presets; its own presets leave nothing.
    void finishedRemovalSaysWhatStays_data()
    {
        QTest::addColumn<bool>("copiedFolder");
        QTest::addColumn<bool>("usersFile");
        QTest::newRow("its own presets") << false << false;
        QTest::newRow("presets of a copied data folder") << true << false;
        QTest::newRow("its own presets beside a file of the user's") << false << true;
    }

    void finishedRemovalSaysWhatStays()
    {
        QFETCH(bool, copiedFolder);
        QFETCH(bool, usersFile);
        const QString folder = TelescopeProfileStore::profileDirectory(kIdA);
        const QString presets = FocusPresetStore::filePathFor(kIdA);
        const QByteArray own = R"({"formatVersion": 2, "presets": [{"name": "eigen", "cameraId": "cam"}]})";
        auto& versions = datafile::HeldVersions::instance();
        versions.clear();
        test::writeFile(presets, own);
        versions.holdRead(presets, datafile::readObject(presets), true);
        QVERIFY(telescoperemoval::begin(kIdA, QStringLiteral("Refraktor")).ok());
        if (copiedFolder) {
            QVERIFY(QFile::remove(presets));
            test::writeFile(presets, own);
        }
        if (usersFile)
            test::writeFile(folder + "/notizen.txt", "meine");
        writeProfilesFile({entry(kIdB, "Zweiter")}, kIdB);
        versions.clear();

        const telescoperemoval::CutOff found = telescoperemoval::finishCutOff();

        QCOMPARE(found.notices.size(), 1);
        const DataNotice& notice = found.notices.first();
        QCOMPARE(notice.toMap().value("kind").toString(), QStringLiteral("telescopeRemovalFinished"));
        QCOMPARE(notice.presetsKept, copiedFolder);
        QCOMPARE(notice.copies, copiedFolder || usersFile ? QStringList{folder} : QStringList());
        QCOMPARE(QFileInfo::exists(folder), copiedFolder || usersFile);
        if (copiedFolder)
            QCOMPARE(test::readBytes(presets + ".fremd"), own);
        versions.clear();
    }

    // What lies at a removal's record name but does not read as one (empty, cut, of another
    // shape) is no record: the start acts on nothing, the photo and the presets stay whether the
    // list holds the telescope or not, and it says nothing, neither a removal finished nor one cut
    // off. The file stays for the user.
    void recordThatDoesNotReadActsOnNothing_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("listed");
        const QList<std::pair<QString, QByteArray>> records{
            {"empty", ""},
            {"cut", "{\"name\": \"Refr"},
            {"without a name", R"({"versions": []})"},
            {"a list", "[]"},
            {"a digest that is none",
             R"({"name": "Refraktor", "versions": [{"sha256": "zz", "size": "3", "device": "1", "inode": "2"}]})"},
            {"an older build's record", R"({"name": "Refraktor", "presets": {}})"},
        };
        for (const auto& [what, bytes] : records) {
            QTest::newRow(qPrintable(what + ", the telescope not in the list")) << bytes << false;
            QTest::newRow(qPrintable(what + ", the telescope in the list")) << bytes << true;
        }
    }

    void recordThatDoesNotReadActsOnNothing()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, listed);
        const QString photoName = QStringLiteral("photo-0123abcd.jpg");
        const QString photo = TelescopeProfileStore::profileDirectory(kIdA) + "/" + photoName;
        const QString presets = FocusPresetStore::filePathFor(kIdA);
        const QByteArray presetBytes = R"({"formatVersion": 2, "presets": []})";
        test::writeFile(photo, "jpeg");
        test::writeFile(presets, presetBytes);
        test::writeFile(telescoperemoval::recordPath(kIdA), record);
        writeProfilesFile(listed
                              ? QJsonArray{entry(kIdA, "Refraktor", {{"photoFile", photoName}}), entry(kIdB, "Zweiter")}
                              : QJsonArray{entry(kIdB, "Zweiter")},
                          kIdB);
        datafile::HeldVersions::instance().clear();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(
                                 "^\\[Profile\\] Eintrag liest sich nicht als Entfernen eines Teleskops"));

        const telescoperemoval::CutOff found = telescoperemoval::finishCutOff();

        QVERIFY(found.notices.isEmpty());
        QVERIFY(found.keptCopies.isEmpty());
        QVERIFY(!telescoperemoval::isUnderWay(kIdA));
        QCOMPARE(test::readBytes(photo), QByteArray("jpeg"));
        QCOMPARE(test::readBytes(presets), presetBytes);
        QCOMPARE(test::readBytes(telescoperemoval::recordPath(kIdA)), record);
    }

    // A UUID written in capitals or braces is the same telescope: it loads under its canonical
    // id and keeps its folder with the photo.
    void uuidInAnotherFormIsNormalised_data()
    {
        QTest::addColumn<QString>("written");
        QTest::newRow("braces") << "{" + kIdB + "}";
        QTest::newRow("upper case") << kIdB.toUpper();
        QTest::newRow("upper case in braces") << "{" + kIdB.toUpper() + "}";
    }

    void uuidInAnotherFormIsNormalised()
    {
        QFETCH(QString, written);
        const QString photo = QStringLiteral("photo-0123abcd.jpg");
        test::writeFile(TelescopeProfileStore::profileDirectory(written) + "/" + photo, "jpeg");
        writeProfilesFile({entry(written, "Refraktor", {{"photoFile", photo}})}, written);

        TelescopeProfileStore store;
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.activeId(), kIdB);
        QVERIFY(!store.profile(kIdB).value("photoUrl").toString().isEmpty());
        QVERIFY(QFileInfo::exists(TelescopeProfileStore::profileDirectory(kIdB) + "/" + photo));

        QVERIFY(store.updateProfile(kIdB, {{"name", "Refraktor 80"}}));
        const QJsonObject saved = readProfilesFile().value("profiles").toArray().at(0).toObject();
        QCOMPARE(saved.value("id").toString(), kIdB);
        QCOMPARE(saved.value("photoFile").toString(), photo);
    }

    // Entries that loading skips would vanish with the next save: the file as it was read is
    // kept beside the new one.
    void skippedEntriesAreKeptBesideTheFile_data()
    {
        QTest::addColumn<QJsonObject>("skipped");
        QTest::newRow("duplicate id") << entry(kIdA, "Zweimal");
        QTest::newRow("invalid id") << entry("teleskop-1", "Alt");
        QTest::newRow("no name") << entry(kIdB, "  ");
        QTest::newRow("duplicate in another form") << entry(kIdA.toUpper(), "Gross");
    }

    void skippedEntriesAreKeptBesideTheFile()
    {
        QFETCH(QJsonObject, skipped);
        writeProfilesFile({entry(kIdA, "Gut"), skipped}, kIdA);
        QFile file(TelescopeProfileStore::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray asRead = file.readAll();
        file.close();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("uebersprungen"));
        // The copy is made at load, so the window can name it; the save makes no second one.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("beiseitegelegt"));
        TelescopeProfileStore store;
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.dataNotices().size(), 1);
        QCOMPARE(store.dataNotices().constFirst().copies,
                 QStringList{TelescopeProfileStore::filePath() + QStringLiteral(".kaputt")});
        QVERIFY(store.updateProfile(kIdA, {{"name", "Gut"}, {"notes", "neu"}}));
        QVERIFY(!QFile::exists(TelescopeProfileStore::filePath() + ".kaputt.1"));

        QFile aside(TelescopeProfileStore::filePath() + ".kaputt");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), asRead);
        QCOMPARE(readProfilesFile().value("profiles").toArray().size(), 1);
    }

    // A file the store cannot take in whole goes beside the new one before the first save; one
    // of an older layout or with an empty list is a good file and is rewritten in place.
    void wrongShapeIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<bool>("keptAside");

        const auto file = [](const QJsonObject& root) { return QJsonDocument(root).toJson(); };
        const QJsonArray two{entry(kIdA, "Newton 200"), entry(kIdB, "Refraktor 80")};
        QTest::newRow("profiles is an object")
            << file({{"formatVersion", 1}, {"activeProfileId", kIdA}, {"profiles", QJsonObject{{kIdA, two.at(0)}}}})
            << 0 << true;
        QTest::newRow("profiles is a text")
            << file({{"formatVersion", 1}, {"activeProfileId", kIdA}, {"profiles", "Newton 200"}}) << 0 << true;
        QTest::newRow("list under another key")
            << file({{"formatVersion", 1}, {"activeProfileId", kIdA}, {"profile", two}}) << 0 << true;
        QTest::newRow("top level an array") << QJsonDocument(two).toJson() << 0 << true;
        QTest::newRow("an entry is a text")
            << file({{"activeProfileId", kIdA}, {"profiles", QJsonArray{two.at(0), "Dobson"}}}) << 1 << true;
        QTest::newRow("every entry without a name")
            << file({{"profiles", QJsonArray{QJsonObject{{"id", kIdA}}, QJsonObject{{"id", kIdB}, {"name", 5}}}}}) << 0
            << true;
        QTest::newRow("value of another type")
            << file({{"profiles", QJsonArray{entry(kIdA, "Newton 200", {{"apertureMm", "200"}}), two.at(1)}}}) << 2
            << true;
        QTest::newRow("marker value of another type")
            << file({{"profiles",
                      QJsonArray{entry(kIdA, "Newton 200",
                                       {{"markers", QJsonObject{{"circle1", QJsonObject{{"radius", "120"}}}}}})}}})
            << 1 << true;
        QTest::newRow("older layout without version and active id") << file({{"profiles", two}}) << 2 << false;
        QTest::newRow("empty list") << file({{"formatVersion", 1}, {"activeProfileId", ""}, {"profiles", QJsonArray()}})
                                    << 0 << false;
        QTest::newRow("empty object") << QByteArray("{}") << 0 << false;
    }

    void wrongShapeIsKeptAside()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, loaded);
        QFETCH(bool, keptAside);
        test::writeFile(TelescopeProfileStore::filePath(), file);

        TelescopeProfileStore store;
        QCOMPARE(store.count(), loaded);
        const QString id = store.createProfile({{"name", "Neu"}});
        QVERIFY(!id.isEmpty());

        QFile aside(TelescopeProfileStore::filePath() + ".kaputt");
        QCOMPARE(aside.exists(), keptAside);
        if (keptAside) {
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), file);
        }
        const QJsonArray written = readProfilesFile().value("profiles").toArray();
        QCOMPARE(written.size(), loaded + 1);
        QCOMPARE(written.last().toObject().value("id").toString(), id);
    }

    // A file where the profiles folder belongs, or a folder where the file belongs: nothing that
    // writes reports success, and nothing changes that the next start would not see.
    void writesThatFailReportFailure_data()
    {
        QTest::addColumn<bool>("fileForFolder");
        QTest::newRow("file where the folder belongs") << true;
        QTest::newRow("folder where the file belongs") << false;
    }

    void writesThatFailReportFailure()
    {
        QFETCH(bool, fileForFolder);
        writeProfilesFile({entry(kIdA, "Alt"), entry(kIdB, "Zweit")}, kIdA);
        TelescopeProfileStore store;
        if (fileForFolder) {
            QVERIFY(QDir(TelescopeProfileStore::directoryPath()).removeRecursively());
            test::writeFile(TelescopeProfileStore::directoryPath(), "kein Ordner");
        } else {
            QVERIFY(QFile::remove(TelescopeProfileStore::filePath()));
            QVERIFY(QDir().mkpath(TelescopeProfileStore::filePath()));
        }
        QSignalSpy failed(&store, &TelescopeProfileStore::saveFailed);
        QSignalSpy changed(&store, &TelescopeProfileStore::profilesChanged);
        QSignalSpy removed(&store, &TelescopeProfileStore::profileRemoved);
        const QRegularExpression warning("^\\[Profile\\] (Speichern|Ordner)");

        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(store.createProfile({{"name", "Neu"}}), QString());
        QCOMPARE(store.count(), 2);

        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!store.updateProfile(kIdA, {{"name", "Umbenannt"}}));
        QCOMPARE(store.profile(kIdA).value("name").toString(), QStringLiteral("Alt"));

        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!store.removeProfile(kIdA));
        QCOMPARE(store.count(), 2);
        QCOMPARE(store.activeId(), kIdA);

        QCOMPARE(failed.count(), 3);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(removed.count(), 0);
    }

    // Another account's file at the name of the removal's record keeps the telescope (nothing could
    // record the removal), and the reason names that file: "no permission" alone leaves the user
    // searching for what is in the way.
    void removalRefusedByAnotherAccountsRecordNamesIt()
    {
        writeProfilesFile({entry(kIdA, "Refraktor"), entry(kIdB, "Zweiter")}, kIdA);
        const QString presets = FocusPresetStore::filePathFor(kIdA);
        test::writeFile(presets, R"({"formatVersion": 2, "presets": []})");
        const QString record = telescoperemoval::recordPath(kIdA);
        test::writeFile(record, "fremd");
        if (!test::giveToAnotherAccount(record))
            QSKIP("Only root can give a file to another account; this account has no other's file to show.");
        TelescopeProfileStore store;
        QSignalSpy failed(&store, &TelescopeProfileStore::saveFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Datei\\] Nachweis der eigenen Fassungen"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Profile\\] Speichern fehlgeschlagen"));

        QVERIFY(!store.removeProfile(kIdA));

        QCOMPARE(failed.count(), 1);
        QVERIFY(store.hasProfile(kIdA));
        QCOMPARE(test::readBytes(record), QByteArray("fremd"));
        QVERIFY(QFileInfo::exists(presets));
        QVERIFY2(store.saveFailureReason().contains(QDir::toNativeSeparators(record)),
                 qPrintable(store.saveFailureReason()));
    }

    void removeDeletesOnlyItsOwnFolder()
    {
        TelescopeProfileStore store;
        const QString a = store.createProfile({{"name", "A"}});
        const QString b = store.createProfile({{"name", "B"}});
        test::writeFile(TelescopeProfileStore::profileDirectory(a) + "/presets.json", "{}");
        test::writeFile(TelescopeProfileStore::profileDirectory(b) + "/presets.json", "{}");

        // A folder that is a link to somewhere else is not followed.
        const QString outside = test::dataFolder() + "/outside";
        test::writeFile(outside + "/wichtig.txt", "x");
        QDir(TelescopeProfileStore::profileDirectory(b)).removeRecursively();
        QVERIFY(QFile::link(outside, TelescopeProfileStore::profileDirectory(b)));

        QVERIFY(store.removeProfile(a));
        QVERIFY(!QFileInfo::exists(TelescopeProfileStore::profileDirectory(a)));
        QVERIFY(store.removeProfile(b));
        QVERIFY(QFile::exists(outside + "/wichtig.txt"));
        QVERIFY(QFileInfo(TelescopeProfileStore::directoryPath()).isDir());
    }

    void unreadableFileIsMovedAsideNotReplaced()
    {
        const QByteArray broken("{\"profiles\": [ kaputt");
        test::writeFile(TelescopeProfileStore::filePath(), broken);
        TelescopeProfileStore store;
        QVERIFY(store.isEmpty());

        QFile original(TelescopeProfileStore::filePath());
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), broken);
        original.close();

        const QString id = store.createProfile({{"name", "Neu"}});
        QFile aside(TelescopeProfileStore::filePath() + ".kaputt");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), broken);
        const QJsonArray written = readProfilesFile().value("profiles").toArray();
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.at(0).toObject().value("id").toString(), id);
    }

    void failedSaveIsReported()
    {
        TelescopeProfileStore store;
        QVERIFY(QDir().mkpath(TelescopeProfileStore::filePath())); // a folder where the file goes
        QSignalSpy failed(&store, &TelescopeProfileStore::saveFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Speichern"));
        QCOMPARE(store.createProfile({{"name", "A"}}), QString());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(store.count(), 0);
        // Said until a save succeeds, with the system's reason and the folder it could not write.
        QVERIFY(store.saveFailing());
        QVERIFY(!store.saveFailureReason().isEmpty());
        QCOMPARE(store.saveFailureFolder(), QDir::toNativeSeparators(TelescopeProfileStore::directoryPath()));
        QVERIFY(QDir(TelescopeProfileStore::filePath()).removeRecursively());
        QVERIFY(!store.createProfile({{"name", "A"}}).isEmpty());
        QVERIFY(!store.saveFailing());
        QCOMPARE(store.saveFailureFolder(), QString());
    }

    // The disk refuses the new content part-way: the save fails and the old file stays whole.
    void shortWriteKeepsFile()
    {
        writeProfilesFile({entry(kIdA, "Alt")}, kIdA);
        QFile file(TelescopeProfileStore::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();
        TelescopeProfileStore store;

        rlimit saved{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = old.size() + 64;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);

        QSignalSpy failed(&store, &TelescopeProfileStore::saveFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Profile\\] Speichern nicht abgeschlossen:"));
        store.updateProfile(kIdA, {{"name", "Alt"}, {"notes", QString(4000, QLatin1Char('n'))}});

        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(failed.count(), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }

    // A list read only in part stays in its place until a whole new one replaces it: a save that
    // the disk refuses (before or after the copy beside it is made) leaves it there, and the next
    // start reads the telescopes it holds instead of greeting a new user.
    void partlyReadListSurvivesAFailedSave_data()
    {
        QTest::addColumn<bool>("roomForTheCopy");
        QTest::newRow("no room for the copy") << false;
        QTest::newRow("room for the copy only") << true;
    }

    void partlyReadListSurvivesAFailedSave()
    {
        QFETCH(bool, roomForTheCopy);
        writeProfilesFile({entry(kIdA, "Newton 200"), entry(kIdB, "Refraktor", {{"apertureMm", "80"}})}, kIdA);
        const QByteArray old = [] {
            QFile file(TelescopeProfileStore::filePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        {
            TelescopeProfileStore store;
            QCOMPARE(store.count(), 2);
            QSignalSpy failed(&store, &TelescopeProfileStore::saveFailed);
            {
                const test::FileSizeLimit fullDisk(roomForTheCopy ? rlim_t(old.size()) : 1);
                QVERIFY(!store.updateProfile(kIdA, {{"name", "Newton 200"}, {"notes", QString(4000, u'n')}}));
            }
            QCOMPARE(failed.count(), 1);
            QFile file(TelescopeProfileStore::filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        TelescopeProfileStore nextStart;
        QCOMPARE(nextStart.count(), 2);
        QVERIFY(!nextStart.listUnreadable());
    }

    // A list that could not be opened at all (a folder or a pipe in its place) is set aside at
    // the start that meets it; until a list is saved again, every later start says so too and
    // names where it lies, instead of greeting a first start.
    void unopenableListIsSaidUntilASave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
    }

    void unopenableListIsSaidUntilASave()
    {
        QFETCH(QString, kind);
        const QString path = TelescopeProfileStore::filePath();
        if (kind == QLatin1String("folder"))
            test::writeFile(path + "/profiles.json", "{}");
        else
            test::makePipe(path);
        QString setAside;
        {
            TelescopeProfileStore firstStart;
            QVERIFY(firstStart.listUnreadable());
            setAside = firstStart.setAsidePath();
            QCOMPARE(setAside, path + ".kaputt");
        }
        for (int start = 0; start < 2; ++start) {
            TelescopeProfileStore later;
            QVERIFY(later.isEmpty());
            QVERIFY(later.listUnreadable());
            QCOMPARE(later.setAsidePath(), setAside);
        }
        {
            TelescopeProfileStore store;
            QVERIFY(!store.createProfile({{"name", "Neu"}}).isEmpty());
            QVERIFY(!store.listUnreadable());
        }
        TelescopeProfileStore afterTheSave;
        QVERIFY(!afterTheSave.listUnreadable());
        QCOMPARE(afterTheSave.count(), 1);
    }

    void activeProfileOnCreateAndRemove()
    {
        TelescopeProfileStore store;
        QSignalSpy active(&store, &TelescopeProfileStore::activeChanged);
        const QString a = store.createProfile({{"name", "  A  "}});
        QCOMPARE(store.activeId(), a);
        QCOMPARE(store.activeName(), QStringLiteral("A"));
        QCOMPARE(active.count(), 1);
        const QString b = store.createProfile({{"name", "B"}});
        const QString c = store.createProfile({{"name", "C"}});
        QCOMPARE(store.activeId(), a);
        QCOMPARE(active.count(), 1);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Anlegen ohne Namen"));
        QVERIFY(store.createProfile({{"name", "   "}}).isEmpty());
        QCOMPARE(store.count(), 3);

        store.setActiveProfile(b);
        active.clear();
        QVERIFY(store.removeProfile(c));
        QCOMPARE(active.count(), 0);
        QVERIFY(store.removeProfile(b));
        QCOMPARE(store.activeId(), a);
        QCOMPARE(active.count(), 1);
        QVERIFY(store.removeProfile(a));
        QVERIFY(store.activeId().isEmpty());
        QVERIFY(!store.hasActive());
        QVERIFY(store.isEmpty());
    }

    void activeIdRepairedOnLoad()
    {
        writeProfilesFile({entry(kIdA, "A"), entry(kIdB, "B")}, QUuid::createUuid().toString(QUuid::WithoutBraces));
        TelescopeProfileStore store;
        QCOMPARE(store.activeId(), kIdA);
        store.setActiveProfile(QString());
        QVERIFY(!store.hasActive());
        TelescopeProfileStore again;
        QCOMPARE(again.activeId(), kIdA);
    }

    void renameSignalsActiveOnlyForActive()
    {
        TelescopeProfileStore store;
        const QString a = store.createProfile({{"name", "A"}});
        const QString b = store.createProfile({{"name", "B"}});
        QSignalSpy profiles(&store, &TelescopeProfileStore::profilesChanged);
        QSignalSpy active(&store, &TelescopeProfileStore::activeChanged);
        QVERIFY(store.updateProfile(b, {{"name", "B2"}}));
        QCOMPARE(active.count(), 0);
        QVERIFY(store.updateProfile(a, {{"name", "A2"}}));
        QCOMPARE(active.count(), 1);
        QCOMPARE(profiles.count(), 2);
        QVERIFY(!store.updateProfile(a, {{"name", " "}}));
        QVERIFY(!store.updateProfile(QString(), {{"name", "X"}}));
    }

    void writeMapRules_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("factor 7") << QVariantMap{{"name", "x"}, {"correctorName", "K"}, {"correctorFactor", 7}}
                                  << "correctorFactor" << QVariant(5.0);
        QTest::newRow("factor 0.1") << QVariantMap{{"name", "x"}, {"correctorName", "K"}, {"correctorFactor", 0.1}}
                                    << "correctorFactor" << QVariant(0.2);
        QTest::newRow("factor without corrector")
            << QVariantMap{{"name", "x"}, {"correctorName", "K"}, {"correctorPresent", false}, {"correctorFactor", 0.7}}
            << "correctorFactor" << QVariant(1.0);
        QTest::newRow("name emptied without corrector")
            << QVariantMap{{"name", "x"}, {"correctorName", "K"}, {"correctorPresent", false}} << "correctorName"
            << QVariant(QString());
        QTest::newRow("secondary above aperture")
            << QVariantMap{{"name", "x"}, {"apertureMm", 50}, {"secondaryMinorAxisMm", 60}} << "secondaryMinorAxisMm"
            << QVariant(50.0);
        QTest::newRow("secondary tiny") << QVariantMap{{"name", "x"}, {"apertureMm", 200}, {"secondaryMinorAxisMm", 3}}
                                        << "secondaryMinorAxisMm" << QVariant(5.0);
        QTest::newRow("secondary without aperture")
            << QVariantMap{{"name", "x"}, {"secondaryMinorAxisMm", 2000}} << "secondaryMinorAxisMm" << QVariant(1000.0);
        QTest::newRow("effective focal ratio") << QVariantMap{{"name", "x"},
                                                              {"apertureMm", 200},
                                                              {"focalLengthMm", 1000},
                                                              {"correctorName", "R"},
                                                              {"correctorFactor", 0.8}}
                                               << "effectiveFocalRatio" << QVariant(4.0);
    }

    void writeMapRules()
    {
        QFETCH(QVariantMap, data);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        TelescopeProfileStore store;
        const QString id = store.createProfile(data);
        QCOMPARE(store.profile(id).value(key), expected);
    }

    void usedNames()
    {
        TelescopeProfileStore store;
        store.createProfile(
            {{"name", "1"}, {"kind", " Newton "}, {"correctorName", "Reducer"}, {"correctorFactor", 0.8}});
        store.createProfile(
            {{"name", "2"}, {"kind", "Newton"}, {"correctorName", "Reducer"}, {"correctorFactor", 0.75}});
        store.createProfile({{"name", "3"}, {"kind", "Dall-Kirkham"}, {"correctorName", "reducer"}});
        const QVariantList correctors = store.usedCorrectors();
        QCOMPARE(correctors.size(), 2);
        QCOMPARE(correctors.at(0).toMap().value("name").toString(), QStringLiteral("Reducer"));
        QCOMPARE(correctors.at(0).toMap().value("factor").toDouble(), 0.8);
        QCOMPARE(correctors.at(1).toMap().value("name").toString(), QStringLiteral("reducer"));
        const QVariantList types = store.usedTypes();
        QCOMPARE(types.size(), 2);
        QCOMPARE(types.at(0).toMap().value("name").toString(), QStringLiteral("Dall-Kirkham"));
        QVERIFY(store.nameExists(" 1 ") && !store.nameExists("1", store.profiles().at(0).id) && !store.nameExists(" "));
    }

    void markersSurviveReload()
    {
        MarkerSet fallback;
        fallback.circle1.radius = 11;
        MarkerSet own;
        own.circle2.radius = 222;
        own.circle2.enabled = true;
        own.cross.angle = 33;
        QString id;
        {
            TelescopeProfileStore store;
            id = store.createProfile({{"name", "A"}});
            QVERIFY(!store.hasMarkers(id));
            QCOMPARE(store.markers(id, fallback), fallback);
            QSignalSpy profiles(&store, &TelescopeProfileStore::profilesChanged);
            store.setMarkers(id, own);
            QCOMPARE(profiles.count(), 0);
            store.setMarkers(QStringLiteral("unbekannt"), own);
            QVERIFY(!store.hasMarkers(QStringLiteral("unbekannt")));
        }
        TelescopeProfileStore store;
        QVERIFY(store.hasMarkers(id));
        QCOMPARE(store.markers(id, fallback), own);
        QCOMPARE(store.markers(QString(), fallback), fallback);
    }

    // Marker changes go to the writer thread; a burst of them and then the end of the
    // application leave the last state on disk, and a waited save comes after them.
    void burstOfMarkerChangesThenQuitLeavesLastState()
    {
        QString id;
        {
            TelescopeProfileStore store;
            id = store.createProfile({{"name", "A"}});
            MarkerSet markers;
            for (int i = 1; i <= 50; ++i) {
                markers.circle1.radius = i;
                store.setMarkers(id, markers);
            }
        }
        TelescopeProfileStore store;
        QCOMPARE(store.markers(id, MarkerSet()).circle1.radius, 50.0);

        MarkerSet markers;
        markers.circle3.radius = 7;
        store.setMarkers(id, markers);
        QVERIFY(store.updateProfile(id, {{"name", "B"}}));
        const QJsonObject written = readProfilesFile().value("profiles").toArray().at(0).toObject();
        QCOMPARE(written.value("name").toString(), QStringLiteral("B"));
        QCOMPARE(written.value("markers").toObject().value("circle3").toObject().value("radius").toDouble(), 7.0);
    }

    void failedBackgroundSaveIsReported()
    {
        TelescopeProfileStore store;
        const QString id = store.createProfile({{"name", "A"}});
        store.flushSaves(); // the first profile becomes the active one in the background
        QVERIFY(QFile::remove(TelescopeProfileStore::filePath()));
        QVERIFY(QDir().mkpath(TelescopeProfileStore::filePath())); // a folder where the file goes
        QSignalSpy failed(&store, &TelescopeProfileStore::saveFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[Profile\\] Speichern"));
        store.setMarkers(id, MarkerSet::freshOverlay());
        QVERIFY(failed.wait(test::scaledMs(5000)));
        QCOMPARE(failed.count(), 1);
    }

    void emptyMarkersObjectGivesDefaults()
    {
        writeProfilesFile({entry(kIdA, "A", {{"markers", QJsonObject()}})});
        TelescopeProfileStore store;
        QVERIFY(store.hasMarkers(kIdA));
        QCOMPARE(store.markers(kIdA, MarkerSet::freshOverlay()), MarkerSet());
    }
};

QTEST_GUILESS_MAIN(TestTelescopeProfileStore)
#include "tst_telescope_profile_store.moc"
