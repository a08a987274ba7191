/*
 * Puts failed system calls and failed writes into words for the user. systemErrorSource finds the
 * sentence for an errno value in one table and returns it untranslated; systemErrorText translates
 * that at once, so its result does not follow a later language switch. writeFailureText goes from
 * the most telling cause to the least and falls back on systemErrorText.
 */
#include "core/system_error_text.h"

#include "core/json_data_file.h"

#include <QCoreApplication>
#include <QDir>

#include <array>
#include <cerrno>

namespace klarvis {

namespace {

// The text points to a string literal; SourceText makes its own copy of it.
struct ErrorText
{
    int error;
    const char* text;
};

// The size is written out and must grow with the table: a seventeenth entry does not compile
// without it. QT_TRANSLATE_NOOP just marks a sentence for the catalogue, so its context has to be
// the "SystemError" that the lookup passes on.
constexpr std::array<ErrorText, 16> kTexts{{
    {ENOSPC, QT_TRANSLATE_NOOP("SystemError", "Auf dem Datenträger ist kein Platz mehr frei")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemError", "Dein Speicherkontingent auf dem Datenträger ist erschöpft")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemError", "Die Datei wird größer, als das System erlaubt")},
    {EROFS, QT_TRANSLATE_NOOP("SystemError", "Das Dateisystem ist schreibgeschützt")},
    {EACCES, QT_TRANSLATE_NOOP("SystemError", "Keine Berechtigung zum Schreiben")},
    {EPERM, QT_TRANSLATE_NOOP("SystemError", "Keine Berechtigung zum Schreiben")},
    {EIO, QT_TRANSLATE_NOOP("SystemError", "Lese- oder Schreibfehler des Datenträgers")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemError", "Der Ordner fehlt")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemError", "Im Pfad steht eine Datei, wo ein Ordner sein muss")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemError", "An der Stelle der Datei liegt ein Ordner")},
    // Where every name a save tries is taken anew: another program at work in the folder.
    {EEXIST,
     QT_TRANSLATE_NOOP("SystemError",
                       "Ein anderes Programm legt dort fortwährend Dateien ab. Beende es und versuche es noch einmal")},
    {ELOOP,
     QT_TRANSLATE_NOOP("SystemError",
                       "Eine Verknüpfung im Pfad führt im Kreis. Ersetze sie durch den Ordner, auf den sie zeigen "
                       "soll, und versuche es noch einmal")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemError", "Der Pfad ist zu lang")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemError", "Zu viele offene Dateien")},
    {ENFILE, QT_TRANSLATE_NOOP("SystemError", "Zu viele offene Dateien")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemError", "Die Datei ist gerade belegt")},
}};

} // namespace

QString systemErrorText(int error)
{
    return error == 0 ? QString() : systemErrorSource(error).translated();
}

SourceText systemErrorSource(int error)
{
    if (error == 0)
        return SourceText();
    for (const ErrorText& entry : kTexts) {
        if (entry.error == error)
            return SourceText("SystemError", entry.text);
    }
    // A value without an entry keeps its number as an argument: 200 reads "Systemfehler 200" in
    // the source language.
    return SourceText("SystemError", QT_TRANSLATE_NOOP("SystemError", "Systemfehler %1")).arg(error);
}

QString writeFailureText(const datafile::WriteResult& written)
{
    if (written.ok())
        return QString();
    // Comes before the other causes because error holds the folder's path in this case, while the
    // last line of the function shows the same field as a message.
    if (written.status == datafile::WriteStatus::FolderFailed) {
        const QString folder = QDir::toNativeSeparators(written.error);
        // The two-argument arg fills both places in one pass, so a folder whose name contains "%2"
        // is shown unchanged. Without a system error the shorter sentence is used, which spares
        // the user a colon with nothing after it.
        return written.systemError != 0
            ? QCoreApplication::translate("klarvis::AppSettingsStore", "Der Ordner „%1“ lässt sich nicht anlegen: %2")
                  .arg(folder, systemErrorText(written.systemError))
            : QCoreApplication::translate("klarvis::AppSettingsStore", "Der Ordner „%1“ lässt sich nicht anlegen")
                  .arg(folder);
    }
    // "No permission" alone leaves the user to search for what is in the way.
    if (!written.otherAccountsFile.isEmpty())
        return QCoreApplication::translate(
                   "SystemError",
                   "An der Stelle „%1“ liegt eine Datei eines anderen Kontos, die KlarVis nicht "
                   "ersetzt")
            .arg(QDir::toNativeSeparators(written.otherAccountsFile));
    // The errno value wins over the writer's message, as it can be put in the interface's
    // language; the message is shown as it came.
    return written.systemError != 0 ? systemErrorText(written.systemError) : written.error;
}

} // namespace klarvis
