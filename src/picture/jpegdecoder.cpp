// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The vortena developers

#include "jpegdecoder.h"

#include "plainfile.h"

#include <QFile>

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// The largest side decoded into memory: beyond it a picture is refused.
constexpr unsigned LargestSide = 16384;

// What libjpeg may allocate for one picture. A progressive or multi-scan file
// keeps every coefficient of the whole picture, 2 bytes a sample, whatever
// the scale it is decoded at: a 48-megapixel photo in full colour needs
// 288 MB of them.
constexpr long MaxDecoderMemory = 512L * 1024 * 1024;

// The largest picture file read; a 48-megapixel photo takes a fraction of it.
constexpr qint64 MaxJpegFileBytes = 128 * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    // Set when the data was found cut off or corrupt on the way.
    bool damaged = false;
    // Set when decoding would take more memory than the decoder may have.
    bool tooLarge = false;
    // Set when the caller called the decoding off.
    bool stopped = false;
};

// libjpeg reports its progress while it reads every scan of a progressive
// file and on every row, which is where a decoding the caller gave up ends.
struct StopWatch {
    jpeg_progress_mgr base{};
    const std::atomic_bool *stop = nullptr;
};

void onProgress(j_common_ptr info)
{
    const auto *watch = reinterpret_cast<StopWatch *>(info->progress);
    if (!watch->stop->load(std::memory_order_relaxed))
        return;
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    errors->stopped = true;
    std::longjmp(errors->escape, 1);
}

// libjpeg's own handler would end the process; return to the decoder instead.
[[noreturn]] void onError(j_common_ptr info)
{
    if (info->err->msg_code == JERR_OUT_OF_MEMORY)
        reinterpret_cast<ErrorManager *>(info->err)->tooLarge = true;
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

void onMessage(j_common_ptr info, int level)
{
    // Bytes between markers are common in files that show well; every other
    // warning means pixels that are not in the file.
    if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA)
        reinterpret_cast<ErrorManager *>(info->err)->damaged = true;
}

// Averages the rows libjpeg gives into a picture of size, each of its pixels
// the mean of the source pixels that fall on it, so that only the picture and
// one row are ever held. size is at most the source's size.
class RowReducer
{
public:
    RowReducer(int width, int height, QSize size)
        : m_width(width)
        , m_height(height)
        , m_image(size, QImage::Format_RGB888)
        , m_column(size_t(width))
        , m_sums(size_t(size.width()) * 3, 0)
        , m_counts(size_t(size.width()), 0)
    {
        for (int x = 0; x < width; ++x)
            m_column[size_t(x)] = int(qint64(x) * size.width() / width);
    }

    bool IsNull() const { return m_image.isNull(); }
    QImage &Image() { return m_image; }

    void Add(int y, const JSAMPLE *row)
    {
        for (int x = 0; x < m_width; ++x) {
            const size_t column = size_t(m_column[size_t(x)]);
            quint32 *sum = &m_sums[column * 3];
            sum[0] += row[3 * x];
            sum[1] += row[3 * x + 1];
            sum[2] += row[3 * x + 2];
            ++m_counts[column];
        }
        const int target = targetRow(y);
        if (y + 1 != m_height && targetRow(y + 1) == target)
            return;
        uchar *out = m_image.scanLine(target);
        for (int x = 0; x < m_image.width(); ++x) {
            const quint32 count = std::max<quint32>(m_counts[size_t(x)], 1);
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = uchar((m_sums[size_t(x) * 3 + c] + count / 2) / count);
        }
        std::fill(m_sums.begin(), m_sums.end(), 0);
        std::fill(m_counts.begin(), m_counts.end(), 0);
    }

private:
    int targetRow(int y) const { return int(qint64(y) * m_image.height() / m_height); }

    int m_width;
    int m_height;
    QImage m_image;
    std::vector<int> m_column;
    std::vector<quint32> m_sums;
    std::vector<quint32> m_counts;
};

// Whether the picture whose header was just read needs more memory to decode
// than the decoder may have; libjpeg's own bound stops it as well.
bool needsTooMuchMemory(jpeg_decompress_struct &info)
{
    if (!jpeg_has_multiple_scans(&info))
        return false;
    qint64 coefficients = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &component = info.comp_info[c];
        coefficients += qint64(component.width_in_blocks + component.h_samp_factor)
            * (component.height_in_blocks + component.v_samp_factor) * DCTSIZE2;
    }
    return coefficients * qint64(sizeof(JCOEF)) > MaxDecoderMemory;
}

QString tooLargeReason(const jpeg_decompress_struct &info)
{
    return QStringLiteral("obrázek je příliš velký (%1 × %2 bodů)").arg(info.image_width).arg(info.image_height);
}

// Decodes into image; everything that must be released on a libjpeg error is
// in the caller, since the jump skips destructors in this frame.
bool decode(jpeg_decompress_struct &info, ErrorManager &errors, QImage &image)
{
    if (setjmp(errors.escape))
        return false;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width == 0 || info.output_height == 0
        || info.output_width > LargestSide || info.output_height > LargestSide)
        return false;
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// The smallest scale of eighths at which the picture is at least size.
unsigned scaleInEighths(unsigned width, unsigned height, QSize size)
{
    for (unsigned eighths = 1; eighths < 8; ++eighths) {
        if ((width * eighths + 7) / 8 >= unsigned(size.width()) && (height * eighths + 7) / 8 >= unsigned(size.height()))
            return eighths;
    }
    return 8;
}

// As decode, at size and strictly: a damaged file is no picture.
bool decodeScaled(jpeg_decompress_struct &info, ErrorManager &errors, QSize size, std::unique_ptr<RowReducer> &reducer,
                  std::vector<JSAMPLE> &row, bool &unsupported)
{
    if (setjmp(errors.escape))
        return false;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (needsTooMuchMemory(info)) {
        errors.tooLarge = true;
        return false;
    }
    // libjpeg turns grey and YCbCr into RGB; CMYK and the like it cannot.
    if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB) {
        unsupported = true;
        return false;
    }
    info.out_color_space = JCS_RGB;
    info.scale_num = scaleInEighths(info.image_width, info.image_height, size);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width == 0 || info.output_height == 0)
        return false;
    const int width = int(info.output_width);
    const int height = int(info.output_height);
    // A picture smaller than size is read whole and enlarged after.
    const QSize reduced(std::min(width, size.width()), std::min(height, size.height()));
    if (unsigned(reduced.width()) > LargestSide || unsigned(reduced.height()) > LargestSide)
        return false;
    reducer = std::make_unique<RowReducer>(width, height, reduced);
    if (reducer->IsNull())
        return false;
    row.resize(size_t(width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW rows = row.data();
        if (jpeg_read_scanlines(&info, &rows, 1) != 1)
            return false;
        reducer->Add(y, row.data());
    }
    jpeg_finish_decompress(&info);
    return !errors.damaged;
}

bool readSize(jpeg_decompress_struct &info, ErrorManager &errors, QSize &size)
{
    if (setjmp(errors.escape))
        return false;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    errors.tooLarge = needsTooMuchMemory(info);
    size = QSize(int(info.image_width), int(info.image_height));
    return true;
}

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// A JPEG file open for libjpeg to read straight from it (a large one is never
// held whole), its warnings noted; closed and released with the object.
struct JpegFile {
    std::unique_ptr<std::FILE, FileCloser> file;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    // Why the file could not be opened; empty when it was.
    QString openProblem;

    explicit JpegFile(const QString &path)
    {
        QFile plain;
        openProblem = PlainFile::Open(plain, path, MaxJpegFileBytes);
        if (openProblem.isEmpty()) {
            const int fd = ::dup(plain.handle());
            file.reset(fd >= 0 ? ::fdopen(fd, "rb") : nullptr);
            if (!file) {
                if (fd >= 0)
                    ::close(fd);
                openProblem = QStringLiteral("soubor nelze otevřít");
            }
        }
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = onError;
        errors.base.emit_message = onMessage;
        jpeg_create_decompress(&info);
        info.mem->max_memory_to_use = MaxDecoderMemory;
        if (file)
            jpeg_stdio_src(&info, file.get());
    }
    JpegFile(const JpegFile &) = delete;
    JpegFile &operator=(const JpegFile &) = delete;
    ~JpegFile() { jpeg_destroy_decompress(&info); }
};

} // namespace

QImage DecodeJpeg(QByteArrayView data)
{
    if (data.isEmpty())
        return QImage();
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = [](j_common_ptr, int) {};
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.data()), static_cast<unsigned long>(data.size()));
    QImage image;
    const bool ok = decode(info, errors, image);
    jpeg_destroy_decompress(&info);
    return ok ? image : QImage();
}

QImage DecodeJpegFile(const QString &path, QSize size, QString *error, bool *unsupported, const std::atomic_bool *stop)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return QImage();
    };
    if (size.isEmpty())
        return fail(QStringLiteral("obrázek nemá kam se vejít"));
    JpegFile jpeg(path);
    if (!jpeg.file)
        return fail(jpeg.openProblem);
    StopWatch watch;
    if (stop) {
        watch.stop = stop;
        watch.base.progress_monitor = onProgress;
        jpeg.info.progress = &watch.base;
    }
    std::unique_ptr<RowReducer> reducer;
    std::vector<JSAMPLE> row;
    bool notRgb = false;
    const bool ok = decodeScaled(jpeg.info, jpeg.errors, size, reducer, row, notRgb);
    if (unsupported)
        *unsupported = notRgb;
    if (!ok)
        return fail(jpeg.errors.stopped            ? QStringLiteral("čtení obrázku bylo zrušeno")
                        : notRgb                   ? QStringLiteral("barvy JPEG (CMYK) tento dekodér neumí")
                        : jpeg.errors.tooLarge ? tooLargeReason(jpeg.info)
                                                         : QStringLiteral("soubor je neúplný nebo poškozený"));
    QImage &image = reducer->Image();
    return image.size() == size ? std::move(image) : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize JpegFileSize(const QString &path, QString *error)
{
    JpegFile jpeg(path);
    QSize size;
    if (jpeg.file)
        readSize(jpeg.info, jpeg.errors, size);
    const QString problem = !jpeg.file ? jpeg.openProblem : jpeg.errors.tooLarge ? tooLargeReason(jpeg.info) : QString();
    if (error)
        *error = problem;
    return problem.isEmpty() ? size : QSize();
}
