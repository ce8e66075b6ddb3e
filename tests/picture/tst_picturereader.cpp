// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "largejpeg.h"
#include "testpaths.h"
#include "picturereader.h"
#include "stepbound.h"
#include "svgzbomb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>


namespace {

// Tests picture reading in its two steps: ReadPictureHeader gives the natural size or a reason for
// refusing, and ReadPicture gives an image of exactly the size asked for, or a null image with an
// error. The pictures are fixtures or are written into a temporary folder, which goes with the
// test. Colours are sampled at chosen points and compared with near(), while the refusals of
// hostile files are also timed. FittedPictureSize is plain arithmetic and is checked by itself.
QString fixture(const QString &name)
{
    return TestPath("FIXTURES", "/") + name;
}

// Gives false if the file cannot be opened or takes fewer bytes than given. The file is closed on
// return, so the caller can read it at once.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Leaves the root element open: each user adds its content and the closing tag.
const QByteArray SvgStart = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">";

// Writes the hostile picture a row names into folder and gives its path.
QString writeHostile(const QString &kind, const QTemporaryDir &folder)
{
    // The suffix follows from the kind's own text, so a new JPEG kind must have "JPEG" in its
    // name. The bomb adds a z to the other name, giving picture.svgz.
    const QString path = folder.filePath(kind.contains(QLatin1String("JPEG")) ? QStringLiteral("picture.jpg")
                                                                              : QStringLiteral("picture.svg"));
    if (kind == QLatin1String("svgz bomb"))
        return WriteSvgzBomb(path + u'z', 300) ? path + u'z' : QString();
    // Five bytes repeated 2 097 152 times make 10 485 760 bytes within a single attribute, so the
    // document is huge while it has only two elements.
    if (kind == QLatin1String("long path"))
        return writeFile(path, SvgStart + "<path d=\"M0 0" + QByteArray(" L1 1").repeated(2 * 1024 * 1024) + "\"/></svg>")
            ? path
            : QString();
    if (kind == QLatin1String("many elements")) {
        QByteArray document = SvgStart;
        // At four bytes an element this comes to about 400 KB, small enough that the count of
        // elements and not the length of the document is what gets it refused.
        for (int i = 0; i < 100001; ++i)
            document += "<g/>";
        return writeFile(path, document + "</svg>") ? path : QString();
    }
    // With the root the depth is 301, yet the groups take only 2100 bytes and stay far below 100
    // 001 in number, so depth alone is at issue.
    if (kind == QLatin1String("deep nesting"))
        return writeFile(path, SvgStart + QByteArray("<g>").repeated(300) + QByteArray("</g>").repeated(300) + "</svg>")
            ? path
            : QString();
    if (kind == QLatin1String("progressive JPEG 65500"))
        return WriteJpegClaimingSize(path, 65500, 65500, true) ? path : QString();
    if (kind == QLatin1String("progressive JPEG 16000"))
        return WriteJpegClaimingSize(path, 16000, 16000, true) ? path : QString();
    if (kind == QLatin1String("129 MB JPEG")) {
        QFile file(path);
        // The small JPEG is written first and then lengthened to 135 266 304 bytes. ReadWrite
        // keeps its contents, where WriteOnly would empty it, so the file still starts as a proper
        // JPEG and its length is the reason to refuse it.
        return WriteLargeJpeg(path, 16, 16) && file.open(QIODevice::ReadWrite) && file.resize(129 * 1024 * 1024) ? path
                                                                                                             : QString();
    }
    // A kind not known here gives the same empty path as a failed write, and boundsRefuse() stops
    // on it.
    return QString();
}

// Compares channel by channel, as JPEG loss and scaling shift colours a little: a red of 200
// matches 188 to 212. Alpha is not compared.
bool near(QColor a, QColor b)
{
    const int tolerance = 12;
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name without it, which then
// runs once for each row.
class tst_PictureReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("a PNG made smaller") << "wide.png" << QSize(80, 40) << QSize(40, 20) << QColor(0, 128, 255);
        QTest::newRow("a tiny PNG made larger") << "tiny.png" << QSize(3, 2) << QSize(300, 200) << QColor(0, 160, 0);
        QTest::newRow("a JPEG at its own size") << "photo.jpg" << QSize(120, 80) << QSize(120, 80) << QColor(200, 30, 30);
        QTest::newRow("a JPEG made smaller") << "photo.jpg" << QSize(120, 80) << QSize(30, 20) << QColor(200, 30, 30);
        QTest::newRow("a JPEG made larger") << "photo.jpg" << QSize(120, 80) << QSize(360, 240) << QColor(200, 30, 30);
        QTest::newRow("a CMYK JPEG") << "cmyk.jpg" << QSize(40, 20) << QSize(20, 10) << QColor(0, 0, 255);
        QTest::newRow("a GIF's first frame") << "animated.gif" << QSize(40, 40) << QSize(20, 20) << QColor(255, 0, 0);
        QTest::newRow("a BMP") << "picture.bmp" << QSize(50, 30) << QSize(100, 60) << QColor(255, 255, 0);
        QTest::newRow("an SVG drawn at the size shown") << "drawing.svg" << QSize(200, 100) << QSize(500, 250)
                                                        << QColor(0x20, 0x80, 0xc0);
        // At four bytes a pixel the natural size would take 960 000 000 bytes, the size shown only
        // 600 000, so the drawing has to go straight to the size shown.
        QTest::newRow("an SVG larger than memory would hold") << "huge.svg" << QSize(20000, 12000) << QSize(500, 300)
                                                               << QColor(0x40, 0xa0, 0x40);
        QTest::newRow("a WebP") << "picture.webp" << QSize(60, 30) << QSize(30, 15) << QColor(128, 0, 128);
    }

    void readsEveryFormat()
    {
        QFETCH(QString, file);
        QFETCH(QSize, natural);
        QFETCH(QSize, shown);
        QFETCH(QColor, colour);
        // WebP comes from a Qt plugin that may be absent; QSKIP leaves out this row and the others
        // still run.
        if (file.endsWith(QLatin1String(".webp")) && !QImageReader::supportedImageFormats().contains("webp"))
            QSKIP("Qt's WebP reader is not installed here");
        const TPictureHeader header = ReadPictureHeader(fixture(file));
        QVERIFY2(header.IsValid(), qPrintable(header.Error));
        // The header must give the file's own size, whatever size is asked for afterwards.
        QCOMPARE(header.Size, natural);
        QString error;
        const QImage image = ReadPicture(fixture(file), shown, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), shown);
        // Two opposite corners and the middle must have the same colour, which also catches an
        // edge left unpainted. For 300 × 200 the points are (0, 0), (150, 100) and (299, 199).
        for (const QPoint at : {QPoint(0, 0), QPoint(shown.width() / 2, shown.height() / 2),
                                QPoint(shown.width() - 1, shown.height() - 1)})
            QVERIFY2(near(image.pixelColor(at), colour), qPrintable(image.pixelColor(at).name()));
    }

    // A phone's portrait photo: stored on its side with an orientation to turn it.
    void photoStandsUpright_data()
    {
        QTest::addColumn<QSize>("shown");
        QTest::newRow("at its size") << QSize(80, 120);
        QTest::newRow("smaller") << QSize(40, 60);
    }

    void photoStandsUpright()
    {
        QFETCH(QSize, shown);
        const TPictureHeader header = ReadPictureHeader(fixture(QStringLiteral("portrait-exif.jpg")));
        // Width and height are those after turning, so a caller can fit the picture without
        // knowing of the orientation.
        QCOMPARE(header.Size, QSize(80, 120));
        QString error;
        const QImage image = ReadPicture(fixture(QStringLiteral("portrait-exif.jpg")), shown, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), shown);
        // Stored with blue on the left, red on the right: turned clockwise, blue on top.
        QVERIFY2(near(image.pixelColor(shown.width() / 2, 2), QColor(30, 30, 200)), qPrintable(image.pixelColor(shown.width() / 2, 2).name()));
        // Both samples lie two pixels inside their edge, clear of the outermost rows: y is 2 and
        // 117 at a height of 120, or 2 and 57 at 60.
        QVERIFY(near(image.pixelColor(shown.width() / 2, shown.height() - 3), QColor(200, 30, 30)));
    }

    void problems_data()
    {
        QTest::addColumn<QString>("file"); // in the fixtures; "" is a folder, "|" a named pipe
        QTest::addColumn<bool>("inHeader"); // found without decoding
        QTest::addColumn<QString>("reason");

        QTest::newRow("missing") << "chybi.png" << true << "soubor neexistuje";
        QTest::newRow("a folder") << "" << true << "složka";
        QTest::newRow("a named pipe, which would block the reading") << "|" << true << "obyčejný soubor";
        // Reading this device never comes to an end, so it has to be refused by its kind and not
        // by its content.
        QTest::newRow("a device") << "/dev/zero" << true << "obyčejný soubor";
        QTest::newRow("an empty file") << "empty.png" << true << "není obrázek";
        QTest::newRow("text named .png") << "text.png" << true << "není obrázek";
        QTest::newRow("an SVG that is not SVG") << "notsvg.svg" << true << "není obrázek";
        QTest::newRow("a truncated PNG") << "truncated.png" << false << "neúplný nebo poškozený";
        // DecodeJpeg accepts half a logo and gives a picture, but ReadPicture has to report a
        // cut-off file as damaged.
        QTest::newRow("a truncated JPEG") << "truncated.jpg" << false << "neúplný nebo poškozený";
        QTest::newRow("a JPEG with a corrupt table") << "corrupt.jpg" << false << "neúplný nebo poškozený";
    }

    void problems()
    {
        QFETCH(QString, file);
        QFETCH(bool, inHeader);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString pipe = folder.filePath(QStringLiteral("pipe.png"));
        // Nothing opens the pipe for writing, so an ordinary blocking open for reading would hang
        // the test here.
        if (file == QLatin1String("|"))
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        // The empty name has to be told apart first, as it stands for the fixtures folder itself.
        // An absolute path is used as it is, and other names are looked up among the fixtures.
        const QString path = file.isEmpty()                  ? TestPath("FIXTURES")
            : file == QLatin1String("|")                     ? pipe
            : file.startsWith(u'/')                          ? file
                                                             : fixture(file);
        const TPictureHeader header = ReadPictureHeader(path);
        // Where inHeader is false the header's outcome is left open, and only ReadPicture has to
        // fail with the reason.
        if (inHeader) {
            QVERIFY(!header.IsValid());
            QVERIFY2(header.Error.contains(reason), qPrintable(header.Error));
        }
        QString error;
        const QImage image = ReadPicture(path, QSize(40, 30), &error);
        QVERIFY(image.isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // An SVG is drawn from its own document alone: whatever it names outside
    // itself is left out, its own pictures of PNG data stay.
    void svgNamesNothingOutside_data()
    {
        QTest::addColumn<QString>("file"); // in the fixtures' hostile/; "|" names a named pipe beside it
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        const QColor green(0, 255, 0);
        QTest::newRow("an SVG that names itself") << "self.svg" << green << green;
        QTest::newRow("an SVG naming files outside its folder, a device and the system's")
            << "outside.svg" << green << green;
        QTest::newRow("an SVG naming a named pipe, which would block the reading") << "|" << green << green;
        // The only row whose halves differ, so it also shows that leaving things out does not
        // empty the whole drawing.
        QTest::newRow("an SVG with a PNG of its own, an SVG inside and a PNG claiming 60000 × 60000")
            << "inner.svg" << QColor(255, 0, 0) << green;
    }

    void svgNamesNothingOutside()
    {
        QFETCH(QString, file);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        QTemporaryDir folder;
        QString path = fixture(QStringLiteral("hostile/") + file);
        if (file == QLatin1String("|")) {
            path = folder.filePath(QStringLiteral("pipe.svg"));
            const QString pipe = folder.filePath(QStringLiteral("pipe"));
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
            // The green rectangle is drawn first and the image would cover all of it, so green at
            // the sampled points means that the pipe was left out and the rest still drawn.
            QVERIFY(writeFile(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                    "width=\"200\" height=\"100\"><rect width=\"200\" height=\"100\" fill=\"#00ff00\"/>"
                                    "<image xlink:href=\"" + pipe.toUtf8() + "\" width=\"200\" height=\"100\"/></svg>"));
        }
        // One clock runs over both calls, so the header and the picture together have to stay
        // within the bound.
        QElapsedTimer clock;
        clock.start();
        const TPictureHeader header = ReadPictureHeader(path);
        QVERIFY2(header.IsValid(), qPrintable(header.Error));
        QCOMPARE(header.Size, QSize(200, 100));
        QString error;
        const QImage image = ReadPicture(path, QSize(200, 100), &error);
        QVERIFY2(clock.elapsed() < StepBoundMs(), qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(!image.isNull(), qPrintable(error));
        // The drawing is 200 wide and its halves meet at x = 100; the samples keep ten pixels away
        // from that line and from the outer edges.
        for (const int x : {10, 90})
            QVERIFY2(near(image.pixelColor(x, 50), left), qPrintable(image.pixelColor(x, 50).name()));
        for (const int x : {110, 190})
            QVERIFY2(near(image.pixelColor(x, 50), right), qPrintable(image.pixelColor(x, 50).name()));
    }

    // Pictures whose decoding would take gigabytes or minutes are refused as
    // fast as a missing file, by the header already.
    void boundsRefuse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("an SVGZ of 300 KB that inflates to 300 MB") << "svgz bomb" << "SVG je příliš velký";
        QTest::newRow("an SVG of one 9 MB path") << "long path" << "SVG je příliš velký";
        QTest::newRow("an SVG of 100 001 elements") << "many elements" << "příliš mnoho prvků";
        QTest::newRow("an SVG nested 300 deep") << "deep nesting" << "vnořený";
        QTest::newRow("a 1 KB progressive JPEG claiming 65500 × 65500")
            << "progressive JPEG 65500" << "příliš velký (65500 × 65500 bodů)";
        // This claims 256 000 000 pixels, more than five times the 48 000 000 that
        // progressivePhotoOf48MegapixelsShows() needs accepted; a bound for progressive JPEGs has
        // to lie between the two.
        QTest::newRow("a 1 KB progressive JPEG claiming 16000 × 16000")
            << "progressive JPEG 16000" << "příliš velký (16000 × 16000 bodů)";
        QTest::newRow("a picture file of 129 MB") << "129 MB JPEG" << "soubor je příliš velký";
    }

    void boundsRefuse()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = writeHostile(kind, folder);
        // Without this check a picture that could not be written would look like one refused.
        QVERIFY(!path.isEmpty());
        QElapsedTimer clock;
        clock.start();
        const TPictureHeader header = ReadPictureHeader(path);
        // Taken before the checks, so that only the reading is timed. Starting the clock again
        // below sets it back to zero for the second call.
        const qint64 headerMs = clock.elapsed();
        QVERIFY(!header.IsValid());
        QVERIFY2(header.Error.contains(reason), qPrintable(header.Error));
        clock.start();
        QString error;
        const QImage image = ReadPicture(path, QSize(400, 300), &error);
        const qint64 pictureMs = clock.elapsed();
        QVERIFY(image.isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));
        // Printed ahead of the two time checks, so a run that is too slow still shows both
        // figures.
        qInfo("refused in %lld ms (header) and %lld ms (picture)", headerMs, pictureMs);
        QVERIFY(headerMs < StepBoundMs());
        QVERIFY(pictureMs < StepBoundMs());
    }

    // The bound leaves room for what a phone takes: a 48-megapixel photo,
    // stored progressive, still shows.
    void progressivePhotoOf48MegapixelsShows()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("photo.jpg"));
        // Written as progressive at full size, since it is this kind of JPEG that the refusals
        // above are about.
        QVERIFY(WriteLargeJpeg(path, 8000, 6000, 0, 85, true));
        const TPictureHeader header = ReadPictureHeader(path);
        QVERIFY2(header.IsValid(), qPrintable(header.Error));
        QCOMPARE(header.Size, QSize(8000, 6000));
        QString error;
        const QImage image = ReadPicture(path, QSize(800, 600), &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QVERIFY(near(image.pixelColor(5, 300), QColor(255, 0, 0)));
    }

    void fittedSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("fitted");

        // The smaller of the two ratios decides: 100 / 200 = 0.5 against 400 / 100 = 4, so 200 ×
        // 100 becomes 100 × 50.
        QTest::newRow("wide in a tall box") << QSize(200, 100) << QSize(100, 400) << QSize(100, 50);
        QTest::newRow("tall in a wide box") << QSize(100, 300) << QSize(400, 150) << QSize(50, 150);
        QTest::newRow("tiny, made larger") << QSize(3, 2) << QSize(300, 300) << QSize(300, 200);
        // The ratio of 0.01 would leave a height of 0.01, which must come out as 1 and not as 0,
        // or the picture would vanish.
        QTest::newRow("a hair-thin line keeps a pixel") << QSize(10000, 1) << QSize(100, 100) << QSize(100, 1);
        // The expected QSize() is the invalid -1 × -1; a result of 0 × 0 would not compare equal
        // to it.
        QTest::newRow("an empty box") << QSize(10, 10) << QSize(0, 100) << QSize();
        QTest::newRow("an empty picture") << QSize(0, 10) << QSize(100, 100) << QSize();
    }

    void fittedSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, fitted);
        QCOMPARE(FittedPictureSize(picture, box), fitted);
    }

    // A 24-megapixel JPEG shown at 600 × 400 costs memory for about that many pixels.
    void largeJpegIsDecodedAtTheShownSize()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("large.jpg"));
        QVERIFY(WriteLargeJpeg(path, 6000, 4000));
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        // Writing 5 to this file sets the process's peak resident size, VmHWM, back to its present
        // one. It has to come after the JPEG is written, or the peak of making the file would
        // count towards the decoding.
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            QSKIP("this kernel cannot reset the peak resident size");
        // QFile buffers what it writes; closing passes it on to the kernel before the first
        // reading is taken.
        clear.close();
        const qint64 before = StatusKilobytes("VmRSS:");
        QString error;
        const QImage image = ReadPicture(path, QSize(600, 400), &error);
        const qint64 peak = StatusKilobytes("VmHWM:");
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(600, 400));
        QVERIFY(near(image.pixelColor(5, 200), QColor(255, 0, 0)));
        // With 600 columns x = 594 mirrors x = 5, so the two samples show that the whole width of
        // the photo was scaled and not a part cut out.
        QVERIFY(near(image.pixelColor(594, 200), QColor(0, 0, 255)));
        // Decoded whole it would take 72 MB; at the size shown 0.7 MB and a row.
        const qint64 addedKilobytes = peak - before;
        qInfo("peak added by the decoding: %lld KB", addedKilobytes);
        // 8192 KB leaves room for the decoder's own buffers, yet is only about a ninth of what the
        // whole picture would take.
        QVERIFY2(addedKilobytes < 8 * 1024, qPrintable(QString::number(addedKilobytes)));
    }
};

QTEST_MAIN(tst_PictureReader)
#include "tst_picturereader.moc"
