/*
 * Holds the collimation controller to the interface that QML binds to, and checks what deleting a
 * telescope does to stored camera profiles and to work in progress. Tables list the expected
 * properties, signals and methods; one test compares them with the controller's static
 * meta-object, and another turns the property table into a QML snippet that runs against a live
 * AppContext. The deletion tests go through the same context, changing the profile store and then
 * looking at the settings store, the controller and the disk. The tests that need a context build
 * their own engine and AppContext, in that order, because the context is given the engine's
 * address.
 */
#include "app/app_context.h"
#include "collimation/collimation_controller.h"
#include "fixtures/test_app.h"
#include "profiles/telescope_profile_store.h"
#include "settings/app_settings_store.h"

#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML module is only available if the executable refers to its plugin class.
// Without this line the linker may drop the plugin, and the snippet's import of KlarVis would
// fail.
Q_IMPORT_QML_PLUGIN(KlarVisPlugin)

using namespace klarvis;

namespace {

// One expected property. The rows are used twice, for the meta-object comparison and for
// generating the QML snippet, so a row added here is covered by both tests without further work.
struct PropertyRow
{
    // Goes unchanged into the generated JavaScript, so it has to be the exact property name,
    // including case.
    const char* name;
    // Written without the klarvis namespace, which the comparison strips from the meta-object's
    // type name.
    const char* type;
    // Also decides whether the snippet assigns to the property: a writable row gets a line in
    // writeAll, a read-only one does not.
    bool writable;
    // The bare signal name without a parameter list, since it is compared with
    // QMetaMethod::name(). Several properties may share one signal, as the fit results do with
    // fitResultChanged.
    const char* notify; // empty: constant
};

// What the QML files bind to, by name, type, access and notify signal.
const PropertyRow kProperties[] = {
    {"running", "bool", false, "runningChanged"},
    {"status", "QString", false, "statusChanged"},
    {"framesMissing", "bool", false, "framesMissingChanged"},
    {"pictureStill", "bool", false, "pictureStillChanged"},
    {"framesUnsteady", "bool", false, "framesUnsteadyChanged"},
    {"pictureAwaited", "bool", false, "pictureAwaitedChanged"},
    {"framesDelayed", "bool", false, "framesDelayedChanged"},
    {"cameraLost", "bool", false, "cameraLostChanged"},
    {"cameraLostRepeatedly", "bool", false, "cameraLostRepeatedlyChanged"},
    {"frameInfo", "QString", false, "frameInfoChanged"},
    {"blobCount", "int", false, "blobCountChanged"},
    {"calibrationActive", "bool", false, "calibrationActiveChanged"},
    {"focusTapModeActive", "bool", true, "focusTapModeChanged"},
    {"focusSweepActive", "bool", false, "focusSweepChanged"},
    {"focusSweepFraction", "double", false, "focusSweepProgressChanged"},
    {"currentGuideIndex", "int", false, "guideStateChanged"},
    {"totalGuidePositions", "int", false, "guideStateChanged"},
    {"blobInSector", "bool", false, "guideStateChanged"},
    {"blobSectorAlignment", "double", false, "guideStateChanged"},
    {"measurements", "QVariantList", false, "measurementsChanged"},
    {"pendingCenterX", "double", false, "pendingCenterChanged"},
    {"pendingCenterY", "double", false, "pendingCenterChanged"},
    {"hasPendingCenter", "bool", false, "pendingCenterChanged"},
    {"fitRadius", "double", false, "fitResultChanged"},
    {"fitStdDev", "double", false, "fitResultChanged"},
    {"fitPointCount", "int", false, "fitResultChanged"},
    {"fitResultValid", "bool", false, "fitResultChanged"},
    {"centerSigma", "double", false, "fitResultChanged"},
    {"coverageGapDeg", "double", false, "fitResultChanged"},
    {"coveragePoor", "bool", false, "fitResultChanged"},
    {"dominantOrder", "int", false, "fitResultChanged"},
    {"dominantAmp", "double", false, "fitResultChanged"},
    {"qualityLevel", "int", false, "fitResultChanged"},
    {"qualityAssessable", "bool", false, "fitResultChanged"},
    {"measureFramesDone", "int", false, "measureProgressChanged"},
    {"measureFramesTotal", "int", false, "measureProgressChanged"},
    {"measureInProgress", "bool", false, "measureProgressChanged"},
    {"measureProgressRatio", "double", false, "measureProgressChanged"},
    {"measureFailure", "QString", false, "measureFailureChanged"},
    {"calibrated", "bool", false, "calibratedChanged"},
    {"locked", "bool", false, "lockStateChanged"},
    {"cameraNames", "QStringList", false, "cameraListChanged"},
    {"selectedCameraIndex", "int", true, "cameraListChanged"},
    {"selectedCameraName", "QString", false, "cameraListChanged"},
    {"resolutionOptions", "QStringList", false, "cameraSettingsChanged"},
    {"selectedResolutionIndex", "int", true, "cameraSettingsChanged"},
    {"focusRangeMin", "int", false, "cameraListChanged"},
    {"focusRangeMax", "int", false, "cameraListChanged"},
    {"exposureRangeMin", "int", false, "cameraCapabilitiesChanged"},
    {"exposureRangeMax", "int", false, "cameraCapabilitiesChanged"},
    {"exposureRangeStep", "int", false, "cameraCapabilitiesChanged"},
    {"exposureRangeDefault", "int", false, "cameraCapabilitiesChanged"},
    {"exposureSupported", "bool", false, "cameraCapabilitiesChanged"},
    {"exposureCanAuto", "bool", false, "cameraCapabilitiesChanged"},
    {"brightnessRangeMin", "int", false, "cameraCapabilitiesChanged"},
    {"brightnessRangeMax", "int", false, "cameraCapabilitiesChanged"},
    {"brightnessRangeStep", "int", false, "cameraCapabilitiesChanged"},
    {"brightnessRangeDefault", "int", false, "cameraCapabilitiesChanged"},
    {"brightnessSupported", "bool", false, "cameraCapabilitiesChanged"},
    {"contrastRangeMin", "int", false, "cameraCapabilitiesChanged"},
    {"contrastRangeMax", "int", false, "cameraCapabilitiesChanged"},
    {"contrastRangeStep", "int", false, "cameraCapabilitiesChanged"},
    {"contrastRangeDefault", "int", false, "cameraCapabilitiesChanged"},
    {"contrastSupported", "bool", false, "cameraCapabilitiesChanged"},
    {"saturationRangeMin", "int", false, "cameraCapabilitiesChanged"},
    {"saturationRangeMax", "int", false, "cameraCapabilitiesChanged"},
    {"saturationRangeStep", "int", false, "cameraCapabilitiesChanged"},
    {"saturationRangeDefault", "int", false, "cameraCapabilitiesChanged"},
    {"saturationSupported", "bool", false, "cameraCapabilitiesChanged"},
    {"gain", "int", true, "cameraSettingsChanged"},
    {"gainRangeMin", "int", false, "cameraCapabilitiesChanged"},
    {"gainRangeMax", "int", false, "cameraCapabilitiesChanged"},
    {"gainRangeStep", "int", false, "cameraCapabilitiesChanged"},
    {"gainRangeDefault", "int", false, "cameraCapabilitiesChanged"},
    {"gainSupported", "bool", false, "cameraCapabilitiesChanged"},
    {"brightnessCanAuto", "bool", false, "cameraCapabilitiesChanged"},
    {"contrastCanAuto", "bool", false, "cameraCapabilitiesChanged"},
    {"saturationCanAuto", "bool", false, "cameraCapabilitiesChanged"},
    {"gainCanAuto", "bool", false, "cameraCapabilitiesChanged"},
    {"resolutionMinX", "int", false, "cameraSettingsChanged"},
    {"resolutionMinY", "int", false, "cameraSettingsChanged"},
    {"resolutionMaxX", "int", false, "cameraSettingsChanged"},
    {"resolutionMaxY", "int", false, "cameraSettingsChanged"},
    {"resolutionX", "int", true, "cameraSettingsChanged"},
    {"resolutionY", "int", true, "cameraSettingsChanged"},
    {"exposure", "int", true, "cameraSettingsChanged"},
    {"brightness", "int", true, "cameraSettingsChanged"},
    {"contrast", "int", true, "cameraSettingsChanged"},
    {"saturation", "int", true, "cameraSettingsChanged"},
    {"focusValue", "int", true, "cameraSettingsChanged"},
    {"centerX", "double", true, "overlaySettingsChanged"},
    {"centerY", "double", true, "overlaySettingsChanged"},
    {"offsetX", "double", true, "overlaySettingsChanged"},
    {"offsetY", "double", true, "overlaySettingsChanged"},
    {"offsetEnabled", "bool", true, "overlaySettingsChanged"},
    {"zoom", "double", true, "overlaySettingsChanged"},
    {"circle1Enabled", "bool", true, "overlaySettingsChanged"},
    {"circle1Radius", "double", true, "overlaySettingsChanged"},
    {"circle1Color", "QColor", true, "overlaySettingsChanged"},
    {"circle1LineWidth", "double", true, "overlaySettingsChanged"},
    {"circle1LineStyle", "int", true, "overlaySettingsChanged"},
    {"circle2Enabled", "bool", true, "overlaySettingsChanged"},
    {"circle2Radius", "double", true, "overlaySettingsChanged"},
    {"circle2Color", "QColor", true, "overlaySettingsChanged"},
    {"circle2LineWidth", "double", true, "overlaySettingsChanged"},
    {"circle2LineStyle", "int", true, "overlaySettingsChanged"},
    {"circle3Enabled", "bool", true, "overlaySettingsChanged"},
    {"circle3Radius", "double", true, "overlaySettingsChanged"},
    {"circle3Color", "QColor", true, "overlaySettingsChanged"},
    {"circle3LineWidth", "double", true, "overlaySettingsChanged"},
    {"circle3LineStyle", "int", true, "overlaySettingsChanged"},
    {"crossEnabled", "bool", true, "overlaySettingsChanged"},
    {"crossAngle", "double", true, "overlaySettingsChanged"},
    {"crossColor", "QColor", true, "overlaySettingsChanged"},
    {"crossLineWidth", "double", true, "overlaySettingsChanged"},
    {"crossLineStyle", "int", true, "overlaySettingsChanged"},
    {"crossType", "int", true, "overlaySettingsChanged"},
    {"blobMinThreshold", "double", true, "blobSettingsChanged"},
    {"blobMaxThreshold", "double", true, "blobSettingsChanged"},
    {"blobFilterArea", "bool", true, "blobSettingsChanged"},
    {"blobMinArea", "double", true, "blobSettingsChanged"},
    {"blobMaxArea", "double", true, "blobSettingsChanged"},
    {"blobFilterCircularity", "bool", true, "blobSettingsChanged"},
    {"blobMinCircularity", "double", true, "blobSettingsChanged"},
    {"blobFilterInertia", "bool", true, "blobSettingsChanged"},
    {"blobMinInertiaRatio", "double", true, "blobSettingsChanged"},
    {"calibrationPositions", "int", true, "calibrationSettingsChanged"},
    {"calibrationMeasureFrames", "int", true, "calibrationSettingsChanged"},
    {"focusPresets", "QVariantList", false, "focusPresetsChanged"},
    {"activeFocusPresetIndex", "int", false, "focusPresetActiveChanged"},
    {"activeFocusPresetDirty", "bool", false, "focusPresetActiveChanged"},
    {"workingWithoutProfile", "bool", false, "workingProfileChanged"},
    {"profileExists", "bool", false, "profileSettingsChanged"},
    {"profileRestoreOnConnect", "bool", true, "profileSettingsChanged"},
    {"profileRestoreCalibration", "bool", true, "profileSettingsChanged"},
    {"profileCenterX", "double", false, "profileSettingsChanged"},
    {"profileCenterY", "double", false, "profileSettingsChanged"},
    {"profileCalibrated", "bool", false, "profileSettingsChanged"},
    {"controller", "CameraController*", false, ""},
    {"focusPresetsPersisted", "bool", true, "focusPresetsPersistedChanged"},
    {"legacyPresetsPending", "bool", false, "focusPresetsChanged"},
};

// Full signatures in Qt's normalized form, with no spaces and no const references, because
// indexOfSignal compares the text exactly. This is not the complete set of notify signals:
// framesMissingChanged, for one, is checked only through its row in kProperties.
const char* const kSignals[] = {
    "runningChanged()",
    "statusChanged()",
    "frameInfoChanged()",
    "blobCountChanged()",
    "calibrationActiveChanged()",
    "focusTapModeChanged()",
    "focusSweepChanged()",
    "focusSweepProgressChanged()",
    "focusSweepFeedback(int)",
    "focusTapRequested(double,double)",
    "guideStateChanged()",
    "measurementsChanged()",
    "pendingCenterChanged()",
    "fitResultChanged()",
    "measureProgressChanged()",
    "focusPresetsChanged()",
    "focusPresetsPersistedChanged()",
    "focusPresetsSaveFailed()",
    "focusPresetActiveChanged()",
    "calibratedChanged()",
    "cameraListChanged()",
    "cameraSettingsChanged()",
    "cameraCapabilitiesChanged()",
    "overlaySettingsChanged()",
    "blobSettingsChanged()",
    "calibrationSettingsChanged()",
    "profileSettingsChanged()",
    "workingProfileChanged()",
    "lockStateChanged()",
};

// Normalized signatures as for the signals. Return types are not part of a signature, so a changed
// return type passes here; the snippet checks some of them with typeof. The calls in callAll are
// written by hand, so a method added here needs its own call there.
const char* const kMethods[] = {
    "applyLanguage(QString)",
    "requestFocusTap(double,double)",
    "resetBlobSettings()",
    "setWorkingProfile(QString)",
    "assignLegacyPresetsTo(QString)",
    "keepLegacyPresetsUnassigned()",
    "addFocusPreset(QString)",
    "applyFocusPreset(int)",
    "removeFocusPreset(int)",
    "renameFocusPreset(int,QString)",
    "updateFocusPreset(int)",
    "captureScreenshot()",
    "nextScreenshotFilePath()",
    "noteScreenshotSaved(QString)",
    "startCamera()",
    "stopCamera()",
    "refreshCameras()",
    "startCalibration()",
    "measurePosition()",
    "cancelCalibration()",
    "acceptPendingCenter()",
    "discardPendingCenter()",
    "unlockCalibration()",
    "lockCalibration()",
    "centerUnsavedInProfile()",
    "saveCameraProfile()",
    "clearCameraProfile()",
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. No object is kept between
// them, so each test can be run alone after initTestCase.
class TestCollimationQml : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by name, once, before the first test.
    void initTestCase()
    {
        // Qt derives its standard paths and default settings location from the application names,
        // so they have to be set before the first AppContext is built.
        test::setApplicationNames();
    }

    // Works on the static meta-object, so no controller is created. The check goes one way: a
    // missing or altered member fails, while an additional member of the controller goes
    // unnoticed. A failed check leaves the slot, so only the first mismatch is reported, with the
    // name of the row or signature where QVERIFY2 is used.
    void metaObjectMatchesTheContract()
    {
        const QMetaObject& mo = CollimationController::staticMetaObject;
        for (const PropertyRow& row : kProperties) {
            // Returns -1 for an unknown name, which is why the index is checked before it is used.
            const int index = mo.indexOfProperty(row.name);
            QVERIFY2(index >= 0, row.name);
            const QMetaProperty p = mo.property(index);
            // The meta-object may carry the qualified type name. Removing the prefix turns
            // klarvis::CameraController* into CameraController*, which is what the table holds,
            // and leaves names such as QString as they are.
            QCOMPARE(QString::fromLatin1(p.typeName()).remove(QStringLiteral("klarvis::")),
                     QString::fromLatin1(row.type));
            // Compared for equality, so it fails both ways: when a writable property loses its
            // setter and when a read-only one gains one.
            QVERIFY2(p.isWritable() == row.writable, row.name);
            // The first character of an empty string is the terminating zero, so this branch is
            // taken for rows that name a signal.
            if (*row.notify) {
                QVERIFY2(p.hasNotifySignal(), row.name);
                QCOMPARE(p.notifySignal().name(), QByteArray(row.notify));
            } else {
                // A property with no signal must be declared constant. If it had neither, QML
                // would read it once, warn that it cannot be notified, and never update the
                // binding.
                QVERIFY2(p.isConstant(), row.name);
            }
        }
        for (const char* signature : kSignals) {
            // Matches name and parameter types together, so focusSweepFeedback with another
            // parameter type would not be found under its old signature.
            const int index = mo.indexOfSignal(signature);
            QVERIFY2(index >= 0, signature);
        }
        for (const char* signature : kMethods) {
            const int index = mo.indexOfMethod(signature);
            QVERIFY2(index >= 0, signature);
            const QMetaMethod m = mo.method(index);
            // indexOfMethod finds signals too, so the kind is checked as well: an invokable method
            // or a slot is accepted, a signal of the same signature is not.
            QVERIFY2(m.methodType() == QMetaMethod::Method || m.methodType() == QMetaMethod::Slot, signature);
            // The meta-object also lists protected and private slots, so being found does not yet
            // mean being public.
            QVERIFY2(m.access() == QMetaMethod::Public, signature);
        }
    }

    // Loads a QML snippet that reads every property, writes every writable one back and calls
    // every method, as the user interface does.
    void qmlReachesEveryMember()
    {
        // Declared first so that it is destroyed last: the context holds on to nothing
        // longer-lived than itself, and the component and the created object below also go before
        // the engine.
        QQmlEngine engine;
        // Where the engine looks for the KlarVis module inside the resources. It has to be set
        // before setData compiles the snippet and resolves its imports.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        AppContext context(&engine, nullptr, AppSettings());
        // The snippet addresses the controller by the name Collimation, so registration has to
        // come before the component is created.
        context.registerQmlSingletons();

        QStringList reads;
        QStringList writes;
        for (const PropertyRow& row : kProperties) {
            // Each row becomes a pair of name and value, such as ["running", Collimation.running].
            // The name travels with the value so that a failure below can say which property it
            // was.
            reads << QStringLiteral("        [\"%1\", Collimation.%1]").arg(QLatin1String(row.name));
            // Assigning to a read-only property raises an error in QML, so only writable rows are
            // added. Writing back the value just read, as in Collimation.gain = Collimation.gain,
            // exercises the setter with a value of the right type.
            if (row.writable)
                writes << QStringLiteral("        Collimation.%1 = Collimation.%1").arg(QLatin1String(row.name));
        }
        // The placeholders %1 and %2 are filled by one arg call with two arguments, so inserted
        // text is not searched for placeholders again. The order in callAll matters: a preset is
        // added before index 0 is applied, renamed, updated and finally removed, and the camera is
        // started before it is stopped. The results map keeps typeof strings rather than values,
        // since the test is about return types and not about what the calls achieve.
        const QString source = QStringLiteral(R"(
import QtQml
import KlarVis

QtObject {
    function readAll() {
        return [
%1
        ]
    }
    function writeAll() {
%2
    }
    function callAll() {
        var results = {}
        Collimation.applyLanguage("de")
        Collimation.requestFocusTap(1.5, 2.5)
        Collimation.resetBlobSettings()
        Collimation.setWorkingProfile("")
        Collimation.assignLegacyPresetsTo("")
        Collimation.keepLegacyPresetsUnassigned()
        Collimation.addFocusPreset("Nahe")
        Collimation.applyFocusPreset(0)
        Collimation.renameFocusPreset(0, "Ferne")
        Collimation.updateFocusPreset(0)
        Collimation.removeFocusPreset(0)
        results.capture = typeof Collimation.captureScreenshot()
        results.next = typeof Collimation.nextScreenshotFilePath()
        Collimation.noteScreenshotSaved("/tmp/klarvis_1.png")
        Collimation.refreshCameras()
        Collimation.startCamera()
        Collimation.stopCamera()
        Collimation.startCalibration()
        Collimation.measurePosition()
        Collimation.cancelCalibration()
        Collimation.acceptPendingCenter()
        Collimation.discardPendingCenter()
        Collimation.lockCalibration()
        Collimation.unlockCalibration()
        results.unsaved = typeof Collimation.centerUnsavedInProfile()
        Collimation.saveCameraProfile()
        Collimation.clearCameraProfile()
        results.controller = Collimation.controller !== null
        return results
    }
}
)")
                                   .arg(reads.join(QStringLiteral(",\n")), writes.join(QLatin1Char('\n')));
        QQmlComponent component(&engine);
        // The URL does not have to exist as a resource; it stands for the snippet in error
        // messages and is the base for relative references.
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/collimation_interface.qml")));
        // The caller owns what create returns, hence the scoped pointer. On a compile or import
        // error the result is null, and errorString then holds the reason.
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));

        QVariant values;
        // Untyped functions declared in QML take and return QVariant, so the return argument has
        // to be a QVariant although the function builds an array.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "readAll", Q_RETURN_ARG(QVariant, values)));
        const QVariantList list = values.toList();
        // One pair has to come back for each row. Without this check an empty list, as left by an
        // error inside readAll, would pass the loop below without a single comparison.
        QCOMPARE(list.size(), int(std::size(kProperties)));
        for (const QVariant& pair : list) {
            const QVariantList p = pair.toList();
            // A property the singleton does not have reads as undefined in JavaScript and arrives
            // as an invalid variant. Only validity is checked, so false, 0 and an empty string
            // pass.
            QVERIFY2(p.value(1).isValid(), qPrintable(p.value(0).toString()));
        }
        QVERIFY(QMetaObject::invokeMethod(object.get(), "writeAll"));
        QVariant results;
        // callAll returns its map at the very end. If one of the calls raises an error, for
        // example because a method is missing, no map arrives and the comparisons below fail.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "callAll", Q_RETURN_ARG(QVariant, results)));
        const QVariantMap r = results.toMap();
        // A method that returns nothing would give "undefined" here, so this tells a QString
        // result from a missing one even when the string is empty.
        QCOMPARE(r.value("capture").toString(), QStringLiteral("string"));
        QCOMPARE(r.value("next").toString(), QStringLiteral("string"));
        QCOMPARE(r.value("unsaved").toString(), QStringLiteral("boolean"));
        // The controller property is a pointer, so it is checked for null separately from the
        // validity check on the pairs.
        QVERIFY(r.value("controller").toBool());
    }

    // The application context ties the profile store's removals to the camera profiles.
    void deletingATelescopeRemovesItsCameraProfiles()
    {
        QQmlEngine engine;
        AppContext context(&engine, nullptr, AppSettings());
        TelescopeProfileStore* profiles = context.profileStore();
        // The returned id serves as the prefix of the camera profile keys below. An empty id would
        // make the key "/cam" and tie it to no telescope, which is why both ids are checked first.
        const QString keep = profiles->createProfile({{"name", "Behalten"}});
        const QString gone = profiles->createProfile({{"name", "Weg"}});
        QVERIFY(!keep.isEmpty() && !gone.isEmpty());
        // A reference to the map inside the settings store, not a copy: the inserts have to reach
        // the store, and the removal has to be visible through the same variable.
        auto& cameraProfiles = context.settingsStore()->settings().cameraProfiles;
        // Keys have the form telescope id, slash, camera. The third entry, plain "cam", has no
        // telescope prefix and must survive the deletion along with the entry of the telescope
        // that is kept.
        cameraProfiles.insert(keep + "/cam", CameraProfile());
        cameraProfiles.insert(gone + "/cam", CameraProfile());
        cameraProfiles.insert("cam", CameraProfile());

        // A change to a profile must not be taken for a removal: after renaming, the three entries
        // are still there.
        profiles->updateProfile(keep, {{"name", "Umbenannt"}});
        QCOMPARE(cameraProfiles.size(), 3);
        QVERIFY(profiles->removeProfile(gone));
        // Compared as sets, so the iteration order of the map plays no part. Of the three keys
        // only the one beginning with the deleted id may be gone.
        QCOMPARE(QSet<QString>(cameraProfiles.keyBegin(), cameraProfiles.keyEnd()),
                 (QSet<QString>{"cam", keep + "/cam"}));
    }
    // Deleting the telescope being worked on ends the work with it: no later preset or
    // camera-profile change brings back its folder or its camera profiles.
    void deletingTheWorkingTelescopeEndsWorkWithIt()
    {
        QQmlEngine engine;
        // Filled in before the context is constructed from it. Presets are set to be persisted and
        // a camera id is given, so that the preset and profile changes below have a camera to
        // belong to.
        AppSettings settings;
        settings.focusPresetsPersisted = true;
        settings.camera.cameraId = QStringLiteral("cam");
        AppContext context(&engine, nullptr, settings);
        TelescopeProfileStore* profiles = context.profileStore();
        CollimationController* c = context.collimationController();
        // A second telescope stays in the store, so the test also shows that the controller falls
        // back to no profile at all and not to the one that is left.
        profiles->createProfile({{"name", "Behalten"}});
        const QString gone = profiles->createProfile({{"name", "Weg"}});
        c->setWorkingProfile(gone);
        QVERIFY(!c->workingWithoutProfile());
        c->addFocusPreset(QStringLiteral("Vorher"));
        c->setCircle1Radius(321.0);
        // Confirms that the folder exists before the deletion. Otherwise its absence at the end
        // would prove nothing.
        QVERIFY(QFileInfo::exists(TelescopeProfileStore::profileDirectory(gone)));

        // Created after setWorkingProfile, so the count covers the removal alone. Exactly one
        // signal is expected, not one for each step of the clean-up.
        QSignalSpy working(c, &CollimationController::workingProfileChanged);
        QVERIFY(profiles->removeProfile(gone));
        QVERIFY(c->workingWithoutProfile());
        QCOMPARE(working.count(), 1);

        // From here on the deleted telescope must no longer be the target: a preset is added and
        // the camera profile saved, the same kinds of change that involved it before.
        c->addFocusPreset(QStringLiteral("Nachher"));
        c->saveCameraProfile();
        // Keeps the event loop running for 600 ms so that timers can fire. A write that is delayed
        // rather than immediate would otherwise come after the checks and go unseen.
        QTest::qWait(600);
        QVERIFY(!QFileInfo::exists(TelescopeProfileStore::profileDirectory(gone)));
        const auto& cameraProfiles = context.settingsStore()->settings().cameraProfiles;
        // Any key beginning with the deleted id counts, whichever camera follows it, and the
        // offending key is printed on failure.
        for (auto it = cameraProfiles.cbegin(); it != cameraProfiles.cend(); ++it)
            QVERIFY2(!it.key().startsWith(gone), qPrintable(it.key()));
    }
};

// Supplies main with an application object and event loop. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and the generated code needs its full
// definition.
QTEST_MAIN(TestCollimationQml)
#include "tst_collimation_qml.moc"
