// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "tsoundbackend.h"
#include "testpaths.h"

#include <QDir>
#include <QTest>

// Checks where the sound module is looked for and that it really loads. The place relative to the
// application's folder is always a candidate; the module in the build is added only for an
// application running from within the build.
class tst_TSoundBackend : public QObject
{
    Q_OBJECT

private slots:
    void candidates_data()
    {
        QTest::addColumn<QString>("applicationDir");
        QTest::addColumn<bool>("trustsTheBuild");
        const QString build = TestPath("BUILD_DIR");
        QTest::newRow("installed in /usr/bin") << "/usr/bin" << false;
        QTest::newRow("installed under a prefix") << "/opt/vortena/bin" << false;
        QTest::newRow("the build's player") << build + "/src/app" << true;
        QTest::newRow("the build folder itself") << build << true;
        // The path begins with the same characters as the build folder, so a plain prefix
        // comparison would wrongly accept it.
        QTest::newRow("a folder whose name only starts like the build's") << build + "-copy/src/app" << false;
        // Here the prefix matches too, but resolving the .. leads to a folder beside the build.
        QTest::newRow("a way out of the build through ..") << build + "/../elsewhere" << false;
    }

    void candidates()
    {
        QFETCH(QString, applicationDir);
        QFETCH(bool, trustsTheBuild);
        // The whole list is compared, so order counts: the module belonging to the application
        // comes before the one in the build.
        QStringList expected{QDir::cleanPath(applicationDir + QStringLiteral("/" SOUND_MODULE_FROM_BIN))};
        if (trustsTheBuild)
            expected.append(TestPath("SOUND_MODULE_BUILT"));
        QCOMPARE(SoundModuleCandidates(applicationDir), expected);
    }

    // The tests run from the build, so they find the module it made.
    void loadsTheBuildsModule()
    {
        TSoundBackend *backend = SoundBackend();
        QVERIFY2(backend, qPrintable(SoundBackendProblem()));
        // A second call must give the same backend, not load another.
        QCOMPARE(SoundBackend(), backend);
        QVERIFY(SoundBackendProblem().isEmpty());
    }
};

QTEST_MAIN(tst_TSoundBackend)
#include "tst_tsoundbackend.moc"
